<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Ein Spielzeug, um am Computer Dampf abzulassen: zehn Knöpfe, jeder spielt einen Racheakt.
Qts Standardoptionen (-platform, -geometry, -style ...) funktionieren ebenfalls; siehe grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>„%1 --help“ zeigt mehr Informationen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Einstellungen: GBX.stg im aktuellen Ordner; mit --config-home, wie das Menü
der Arbeitsumgebung es startet, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, wenn nicht gesetzt).
Ein zweiter Start mit derselben Einstellungsdatei holt das laufende Fenster nach vorn.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Legt GBX.stg in $XDG_CONFIG_HOME/grudgebox/ statt im aktuellen Ordner ab und übernimmt eine im persönlichen Ordner gebliebene.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another copy of Grudgebox Jr. is running with this settings file but is not responding:
%1

Wait for it, or end it, and then start the program again.</source>
        <extracomment>%1 is the settings file&apos;s path, on a line of its own</extracomment>
        <translation>Eine andere Kopie von Grudgebox Jr. läuft mit dieser Einstellungsdatei, reagiert aber nicht:
%1

Warte, bis sie wieder reagiert, oder beende sie, und starte das Programm dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 Quillmarsh Labs</source>
        <translation>Copyright © 2026 Quillmarsh Labs</translation>
    </message>
    <message>
        <source>If you&apos;re like me, you can get very frustrated at your computer.  Grudgebox is for those frustrating times when you want revenge.  At least it will help you to feel better.  Many thanks to &apos;Grim Gopher&apos; Lester, who&apos;s ranting at his PC gave me inspiration.</source>
        <translation>Wenn es dir geht wie mir, kann dich dein Computer ganz schön zur Verzweiflung bringen.  Grudgebox ist für genau die Momente, in denen du dich rächen willst.  Zumindest fühlst du dich danach besser.  Vielen Dank an &apos;Grim Gopher&apos; Lester, dessen Schimpftiraden gegen seinen PC mich auf die Idee gebracht haben.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. ist Shareware.  Du kannst es kostenlos ausprobieren und an deine Freunde weitergeben.  Wenn es sich seinen Platz auf deinem Desktop verdient, unterstütze es bitte mit einem Beitrag (siehe Beitragsformular).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Schreib mir auch gern eine E-Mail und sag mir, wie du es findest.  Ich nehme dich in die GBX-Benutzerliste auf, damit du von neuen Versionen von Grudgebox erfährst.  E-Mail an: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Beitragsformular ansehen</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Hier klicken, um das Beitragsformular auszufüllen und zu drucken</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Lizenzvereinbarung ansehen</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Informationen über deinen PC anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Genug gesehen. Zurück zu Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. – Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Angstlaute abspielen (Haken = ja)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Angstlaute abspielen</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox – Beitragsformular</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Beitrag (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Schick deinen Beitrag an:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Schecks bitte auf Orrin B. Halloway ausstellen)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Erste Adresszeile</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Zweite Adresszeile</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Das Beitragsformular wurde nicht gedruckt: Es ist kein Standarddrucker eingerichtet.  Wähle einen in den Druckereinstellungen aus und drücke dann noch einmal auf Drucken.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Das Beitragsformular konnte nicht gedruckt werden.  Bitte prüfe deinen Drucker und drücke dann noch einmal auf Drucken.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dynamit</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Spielt das Dynamit-Geräusch ab</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Schlagen</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Spielt einen Schlag und einen Schrei ab</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Zertrümmern</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Spielt das Geräusch beim Zertrümmern ab</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Maschinengewehr</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Spielt das Maschinengewehr-Geräusch ab</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Faustschlag</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Spielt das Geräusch eines Faustschlags ab</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Kitzeln</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Spielt das Kitzel-Geräusch ab</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Runterspülen</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Spielt das Geräusch der Klospülung ab</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Spielt das Geräusch eines Schusses ab</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Stromschlag</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Spielt das Stromschlag-Geräusch ab</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Sterben</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Spielt das Sterbe-Geräusch ab</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Angstlaut</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Diese Vereinbarung gilt in ihrem englischen Original:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgebox-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
