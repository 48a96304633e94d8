<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Un giocattolo per sfogarsi con il computer: dieci pulsanti, ognuno con la sua vendetta.
Funzionano anche le opzioni standard di Qt (-platform, -geometry, -style ...); vedi grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Utilizzo: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Impostazioni: GBX.stg nella cartella corrente; con --config-home, come lo avvia il menu
del desktop, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ se non è impostata).
Un secondo avvio con lo stesso file di impostazioni porta in primo piano la finestra aperta.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Tiene GBX.stg in $XDG_CONFIG_HOME/grudgebox/ invece che nella cartella corrente, riprendendo quello rimasto nella cartella home.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Impossibile salvare le impostazioni in %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Valore inatteso dopo «%1».</translation>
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
        <translation>Un’altra copia di Grudgebox Jr. è in esecuzione con questo file di impostazioni ma non risponde:
%1

Attendi che risponda o chiudila, poi avvia di nuovo il programma.</translation>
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
        <translation>Se sei come me, il computer ti fa spesso perdere la pazienza. Grudgebox è fatto per quei momenti di frustrazione in cui vuoi vendicarti. Se non altro, ti aiuterà a sentirti meglio. Grazie di cuore a &apos;Grim Gopher&apos; Lester: le sue sfuriate contro il PC mi hanno ispirato.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. è shareware: puoi provarlo gratis e condividerlo con gli amici. Se si guadagna un posto sul tuo desktop, ti chiedo di sostenerlo con un contributo (vedi il modulo di contributo).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Se vuoi, scrivimi anche un&apos;email per dirmi cosa ne pensi. Ti aggiungerò alla lista degli utenti GBX per annunciarti le nuove versioni di Grudgebox. Scrivi a: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>Modulo di &amp;contributo</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Fai clic qui per compilare e stampare il modulo di contributo</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Mostra informazioni sul tuo PC</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Visto tutto? Torna a Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Configurazione di Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Riproduci i suoni d&apos;ansia (spuntato = sì)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Riproduci i suoni d&apos;ansia</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - Modulo di contributo</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>CAP:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Contributo (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Invia il tuo contributo a:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Intestare gli assegni a Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Prima riga dell&apos;indirizzo</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Seconda riga dell&apos;indirizzo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Il modulo di contributo non è stato stampato: non c&apos;è una stampante predefinita. Scegline una nelle impostazioni delle stampanti, poi premi di nuovo Stampa.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>La stampa del modulo di contributo non è riuscita. Controlla la stampante, poi premi di nuovo Stampa.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dinamite</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Riproduce il suono della dinamite</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Colpire</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Riproduce il suono di un colpo e di un grido</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Sfasciare</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Riproduce il suono di qualcosa che va in pezzi</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Mitragliare</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Riproduce il suono della mitragliatrice</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Pugno</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Riproduce il suono del pugno</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Solletico</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Riproduce il suono del solletico</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Sciacquone</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Riproduce il suono dello sciacquone</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Sparare</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Riproduce il suono dello sparo</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Fulminare</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Riproduce il suono della scossa elettrica</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Morire</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Riproduce il suono dell&apos;agonia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configura</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Suono d&apos;ansia</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Questo contratto è vincolante nel suo originale inglese:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Contratto di licenza di Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
