<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Hračka, se kterou si můžete vylít zlost na počítači: deset tlačítek a každé přehraje jednu pomstu.
Fungují i standardní přepínače Qt (-platform, -geometry, -style ...); viz grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Nastavení: GBX.stg v aktuální složce; s --config-home, jak program spouští nabídka
pracovního prostředí, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, když není nastavena).
Druhé spuštění se stejným souborem nastavení přenese otevřené okno do popředí.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Ukládá GBX.stg do $XDG_CONFIG_HOME/grudgebox/ místo do aktuální složky a převezme soubor, který zůstal v domovské složce.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Použití: %1 [přepínače]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Více informací zobrazí „%1 --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Nečekaný argument „%1“.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Nastavení se nepodařilo uložit do %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[přepínače]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Přepínače:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Neznámý přepínač „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Neznámé přepínače: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Chybí hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Nečekaná hodnota za „%1“.</translation>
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
        <translation>Jiná kopie programu Grudgebox Jr. běží s tímto souborem nastavení, ale nereaguje:
%1

Počkejte na ni nebo ji ukončete a pak program spusťte znovu.</translation>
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
        <translation>Jestli jste jako já, počítač vás umí pořádně vytočit.  Grudgebox je přesně pro ty chvíle, kdy se chcete pomstít.  Aspoň se vám uleví.  Velký dík patří &apos;Grim Gopher&apos; Lesterovi, jehož nadávání na vlastní počítač mi vnuklo nápad.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. je shareware.  Můžete si ho zdarma vyzkoušet a sdílet s přáteli.  Pokud si místo na vaší ploše zaslouží, podpořte ho prosím příspěvkem (viz formulář příspěvku).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Klidně mi také napište e-mail a dejte mi vědět, co si o programu myslíte.  Přidám vás do seznamu uživatelů GBX, abyste se dozvěděli o nových verzích programu Grudgebox.  Pište na adresu: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>Formulář &amp;příspěvku</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Klepnutím sem vyplníte a vytisknete formulář příspěvku</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informace o &amp;systému...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Zobrazit informace o vašem počítači</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Dost koukání. Zpět do programu Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informace o systému teď nejsou k dispozici</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Nastavení programu Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Přehrávat zvuky úzkosti (zaškrtnuto = ano)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Přehrávat zvuky úzkosti</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox – formulář příspěvku</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Město:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>PSČ:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Stát/kraj:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Částka příspěvku (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Příspěvek pošlete na adresu:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Šeky vystavte prosím na jméno Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>První řádek adresy</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Druhý řádek adresy</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Formulář příspěvku se nevytiskl: není nastavena výchozí tiskárna.  Vyberte ji v nastavení tiskáren a pak znovu stiskněte Tisk.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Tisk formuláře příspěvku se nezdařil.  Zkontrolujte prosím tiskárnu a pak znovu stiskněte Tisk.</translation>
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
        <translation>Přehraje zvuk dynamitu</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Udeřit</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Přehraje úder a výkřik</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Rozbít</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Přehraje zvuk rozbíjení</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Kulomet</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Přehraje zvuk kulometu</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Rána pěstí</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Přehraje zvuk rány pěstí</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Lechtat</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Přehraje zvuk lechtání</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Spláchnout</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Přehraje zvuk splachování záchodu</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Střelit</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Přehraje zvuk výstřelu</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Elektrický šok</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Přehraje zvuk elektrického šoku</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Umřít</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Přehraje zvuk umírání</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programu</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Zvuk úzkosti</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Tato smlouva je závazná ve svém anglickém znění:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Licenční smlouva programu Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
