<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Een speeltje om stoom af te blazen als de computer tegenzit: tien knoppen die elk een wraakactie afspelen.
De standaardopties van Qt (-platform, -geometry, -style ...) werken ook; zie grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulptekst en sluit af.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Toont de versie en sluit af.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Zie &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Instellingen: GBX.stg in de huidige map; met --config-home, zoals het menu
van het bureaublad het start, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ als die variabele niet is ingesteld).
Een tweede start met hetzelfde instellingenbestand haalt het open venster naar voren.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Bewaart GBX.stg in $XDG_CONFIG_HOME/grudgebox/ in plaats van in de huidige map en neemt er een over die in de thuismap is achtergebleven.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>De instellingen konden niet worden opgeslagen in %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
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
        <translation>Een andere kopie van Grudgebox Jr. draait met dit instellingenbestand, maar reageert niet:
%1

Wacht tot die weer reageert of sluit hem af, en start het programma dan opnieuw.</translation>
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
        <translation>Als u net als ik bent, kan uw computer u flink op de zenuwen werken.  Grudgebox is er voor die momenten waarop u wraak wilt nemen.  Op zijn minst voelt u zich er beter door.  Veel dank aan &apos;Grim Gopher&apos; Lester: zijn getier tegen zijn pc bracht me op het idee.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. is shareware.  U mag het gratis uitproberen en met uw vrienden delen.  Verdient het een plekje op uw bureaublad, steun het dan alstublieft met een bijdrage (zie het bijdrageformulier).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Stuur me gerust ook een e-mail en laat weten wat u ervan vindt.  Ik zet u op de GBX-gebruikerslijst, zodat u hoort wanneer er nieuwe versies van Grudgebox uitkomen.  Mail naar: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Bijdrageformulier bekijken</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Klik hier om het bijdrageformulier in te vullen en af te drukken</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Informatie over uw pc tonen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Klaar met kijken. Terug naar Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Instellingen van Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Piekergeluiden afspelen (aangevinkt = ja)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Piekergeluiden afspelen</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - Bijdrageformulier</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Uw naam:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Provincie:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Bijdragebedrag (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Stuur uw bijdrage naar:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Cheques graag uitschrijven op naam van Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Eerste adresregel</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Tweede adresregel</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Het bijdrageformulier is niet afgedrukt: er is geen standaardprinter.  Kies er een in uw printerinstellingen en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Het afdrukken van het bijdrageformulier is mislukt.  Controleer uw printer en klik daarna opnieuw op Afdrukken.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dynamiet</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Speelt het geluid van dynamiet af</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Slaan</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Speelt het geluid van een klap en een kreet af</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Verbrijzelen</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Speelt het geluid van verbrijzelen af</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Machinegeweer</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Speelt het geluid van een machinegeweer af</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Stompen</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Speelt het geluid van een stomp af</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Kietelen</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Speelt het geluid van kietelen af</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Doortrekken</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Speelt het geluid van doortrekken af</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Schieten</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Speelt het geluid van een schot af</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Stroomstoot</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Speelt het geluid van een stroomstoot af</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Sterven</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Speelt het geluid van sterven af</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Piekergeluid</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Deze overeenkomst is bindend in de oorspronkelijke Engelse tekst:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Licentie van Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
