<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Játék, amellyel kiadhatja a dühét a számítógépen: tíz gomb, mindegyik egy-egy bosszút játszik le.
A Qt szabványos kapcsolói (-platform, -geometry, -style ...) is működnek; lásd: grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Beállítások: GBX.stg az aktuális mappában; a --config-home kapcsolóval, ahogy az asztal menüje
indítja, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, ha nincs beállítva).
Egy második indítás ugyanazzal a beállításfájllal előtérbe hozza a futó ablakot.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Megjeleníti ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Megjeleníti a verziót, és kilép.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>A GBX.stg fájlt az aktuális mappa helyett a $XDG_CONFIG_HOME/grudgebox/ mappában tartja, és átveszi a saját mappában maradt példányt.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>További információkért írja be: „%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>A beállításokat nem sikerült menteni ide: %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Hiányzó érték a(z) „%1” után.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Váratlan érték a(z) „%1” után.</translation>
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
        <translation>A Grudgebox Jr. egy másik példánya fut ezzel a beállításfájllal, de nem válaszol:
%1

Várjon rá, vagy állítsa le, majd indítsa el újra a programot.</translation>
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
        <translation>Ha Ön is olyan, mint én, a számítógép néha az őrületbe kergeti.  A Grudgebox azokra a bosszantó pillanatokra való, amikor bosszút állna.  Legalább jobban érzi majd magát.  Köszönet &apos;Grim Gopher&apos; Lesternek, akinek a saját gépére zúdított szitkai adták az ötletet.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>A Grudgebox Jr. shareware.  Ingyen kipróbálhatja, és megoszthatja a barátaival.  Ha kiérdemli a helyét az asztalán, kérjük, támogassa egy hozzájárulással (lásd a hozzájárulási űrlapot).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Írjon nyugodtan e-mailt is, és mondja el, mit gondol.  Felveszem a GBX felhasználói listájára, így értesül a Grudgebox új verzióiról.  E-mail-cím: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Hozzájárulási űrlap</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Kattintson ide a hozzájárulási űrlap kitöltéséhez és kinyomtatásához</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Rendszerinformáció...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Információk megjelenítése a számítógépről</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Elég a nézelődésből. Vissza a Grudgeboxhoz</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>A %1 névjegye</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>A rendszerinformáció most nem érhető el</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>A Grudgebox Jr. beállításai</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Aggódó hangok lejátszása (bejelölve = igen)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Aggódó hangok lejátszása</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox – hozzájárulási űrlap</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Az Ön neve:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Település:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Irányítószám:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Állam/megye:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ország:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Összeg (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>A hozzájárulást ide küldje:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(A csekket Orrin B. Halloway nevére állítsa ki)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>A cím első sora</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>A cím második sora</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>A hozzájárulási űrlap nyomtatására nem került sor: nincs alapértelmezett nyomtató.  Válasszon egyet a nyomtatóbeállításokban, majd nyomja meg újra a Nyomtatás gombot.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>A hozzájárulási űrlap nyomtatása nem sikerült.  Ellenőrizze a nyomtatót, majd nyomja meg újra a Nyomtatás gombot.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dinamit</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Lejátssza a dinamit hangját</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Ütés</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Lejátszik egy ütést és egy kiáltást</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Összetörés</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Lejátssza az összetörés hangját</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Géppuska</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Lejátssza a géppuska hangját</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Ökölcsapás</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Lejátssza egy ökölcsapás hangját</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Csiklandozás</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Lejátssza a csiklandozás hangját</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Vécélehúzás</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Lejátssza a vécé lehúzásának hangját</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Lövés</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Lejátssza egy lövés hangját</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Áramütés</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Lejátssza az áramütés hangját</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Halál</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Lejátssza a haldoklás hangját</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Aggódó hang</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Ez a szerződés az angol eredeti szerint kötelező érvényű:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>A Grudgebox licencszerződése</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
