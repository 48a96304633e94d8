<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Una joguina per desfogar-se amb l&apos;ordinador: deu botons, i cadascun reprodueix un acte de venjança.
També funcionen les opcions estàndard de les Qt (-platform, -geometry, -style ...); vegeu grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Configuració: GBX.stg a la carpeta actual; amb --config-home, com l&apos;inicia el menú de
l&apos;escriptori, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ si no està definida).
Si s&apos;inicia una segona vegada amb el mateix fitxer de configuració, la finestra oberta passa al davant.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Desa GBX.stg a $XDG_CONFIG_HOME/grudgebox/ en lloc de la carpeta actual, i n&apos;adopta el que hagi quedat a la carpeta personal.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Ús: %1 [opcions]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Proveu «%1 --help» per a més informació.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Argument inesperat «%1».</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>No s&apos;ha pogut desar la configuració a %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Opció desconeguda «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Opcions desconegudes: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Falta un valor després de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Valor inesperat després de «%1».</translation>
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
        <translation>Una altra còpia del Grudgebox Jr. s&apos;està executant amb aquest fitxer de configuració, però no respon:
%1

Espereu-la o tanqueu-la, i després torneu a iniciar el programa.</translation>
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
        <translation>Si sou com jo, l&apos;ordinador us pot fer perdre els nervis de mala manera.  El Grudgebox és per a aquells moments frustrants en què voleu venjança.  Si més no, us sentireu millor.  Moltes gràcies a &apos;Grim Gopher&apos; Lester, les diatribes del qual contra el seu PC em van inspirar.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>El Grudgebox Jr. és shareware.  El podeu provar de franc i compartir-lo amb els amics.  Si es guanya un lloc a l&apos;escriptori, doneu-li suport amb un donatiu (vegeu el formulari de donatiu).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>També em podeu enviar un correu i dir-me què en penseu.  Us afegiré a la llista d&apos;usuaris de GBX perquè sapigueu quan surten versions noves del Grudgebox.  Envieu el correu a: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>Formulari de &amp;donatiu</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Feu clic aquí per a emplenar i imprimir el formulari de donatiu</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Acord de llicència</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info del &amp;sistema...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Mostra informació sobre el vostre PC</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Ja n&apos;hi ha prou. Torna al Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versió %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La informació del sistema no està disponible en aquests moments</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Configuració del Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Reprodueix els sons d&apos;angoixa (marcat = sí)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Reprodueix els sons d&apos;angoixa</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - Formulari de donatiu</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adreça:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Població:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Codi postal:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Província/estat:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correu electrònic:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Import del donatiu (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Envieu el donatiu a:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Feu els xecs a nom d&apos;Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Primera línia de l&apos;adreça</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Segona línia de l&apos;adreça</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimeix</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>No s&apos;ha imprès el formulari de donatiu: no hi ha cap impressora per defecte.  Trieu-ne una a la configuració de les impressores i torneu a prémer Imprimeix.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>No s&apos;ha pogut imprimir el formulari de donatiu.  Comproveu la impressora i torneu a prémer Imprimeix.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dinamita</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Reprodueix el so de la dinamita</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Reprodueix un cop i un crit</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Destrossar</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Reprodueix el so d&apos;una destrossa</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Metralladora</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Reprodueix el so de la metralladora</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Cop de puny</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Reprodueix el so d&apos;un cop de puny</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Pessigolles</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Reprodueix el so de les pessigolles</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Estirar la cadena</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Reprodueix el so de la cisterna</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Reprodueix el so d&apos;un tret</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Electrocutar</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Reprodueix el so d&apos;una descàrrega elèctrica</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Morir</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Reprodueix el so de l&apos;agonia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configura</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>So d&apos;angoixa</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Aquest acord és vinculant en l&apos;original anglès:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Acord de llicència del Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>D&apos;&amp;acord</translation>
    </message>
</context>
</TS>
