<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Lelu, jolla voi purkaa kiukkunsa tietokoneeseen: kymmenen painiketta, joista jokainen toistaa yhden koston äänet.
Myös Qt:n vakiovalitsimet (-platform, -geometry, -style ...) toimivat; katso grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Asetukset: GBX.stg nykyisessä kansiossa; valitsimella --config-home, jolla työpöydän valikko
sen käynnistää, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, jos muuttujaa ei ole asetettu).
Toinen käynnistys samalla asetustiedostolla tuo avoimen ikkunan esiin.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Näyttää tämän ohjeen ja lopettaa.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Näyttää version ja lopettaa.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Pitää GBX.stg-tiedoston kansiossa $XDG_CONFIG_HOME/grudgebox/ nykyisen kansion sijaan ja ottaa käyttöön kotikansioon jääneen tiedoston.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Käyttö: %1 [valitsimet]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Lisätietoja saat komennolla ”%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Asetuksia ei voitu tallentaa tiedostoon %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Tuntemattomat valitsimet: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Arvo puuttuu valitsimen ”%1” jälkeen.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Odottamaton arvo valitsimen ”%1” jälkeen.</translation>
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
        <translation>Toinen Grudgebox Jr. -ohjelman kopio on käynnissä tällä asetustiedostolla, mutta se ei vastaa:
%1

Odota sitä tai lopeta se, ja käynnistä ohjelma sitten uudelleen.</translation>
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
        <translation>Jos olet yhtään kaltaiseni, tietokone saa sinut välillä raivon partaalle.  Grudgebox on juuri niitä turhauttavia hetkiä varten, kun tekee mieli kostaa.  Ainakin olo helpottaa.  Suuret kiitokset &apos;Grim Gopher&apos; Lesterille, jonka raivoaminen omalle PC:lleen antoi minulle idean.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. on shareware-ohjelma.  Voit kokeilla sitä ilmaiseksi ja jakaa sitä ystävillesi.  Jos se ansaitsee paikkansa työpöydälläsi, tue sitä lahjoituksella (katso lahjoituslomake).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Lähetä minulle myös sähköpostia ja kerro, mitä mieltä olet.  Lisään sinut GBX-käyttäjälistalle, niin kuulet Grudgeboxin uusista versioista.  Sähköpostiosoite: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Lahjoituslomake</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Täytä ja tulosta lahjoituslomake napsauttamalla tästä</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Käyttöoikeussopimus</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Järjestelmätiedot...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Näytä tietoja tietokoneestasi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Katsottu. Takaisin Grudgeboxiin</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Järjestelmätiedot eivät ole juuri nyt saatavilla</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. -asetukset</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Toista huolestumisäänet (valittu = kyllä)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Toista huolestumisäänet</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox – lahjoituslomake</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Nimesi:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Kaupunki:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Postinumero:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Osavaltio:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Maa:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Sähköposti:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Lahjoitus (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Lähetä lahjoituksesi osoitteeseen:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Kirjoita shekit Orrin B. Hallowayn nimiin)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Osoitteen ensimmäinen rivi</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Osoitteen toinen rivi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tulosta</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Lahjoituslomaketta ei tulostettu: oletustulostinta ei ole.  Valitse tulostin tulostinasetuksista ja paina sitten uudelleen Tulosta.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Lahjoituslomakkeen tulostus epäonnistui.  Tarkista tulostin ja paina sitten uudelleen Tulosta.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dynamiitti</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Toistaa dynamiitin äänen</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Lyö</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Toistaa lyönnin ja parahduksen äänen</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Murskaa</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Toistaa murskaamisen äänen</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Konekivääri</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Toistaa konekiväärin äänen</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Nyrkinisku</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Toistaa nyrkiniskun äänen</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Kutita</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Toistaa kutittamisen äänen</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Vessasta alas</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Toistaa vessan vetämisen äänen</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Ammu</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Toistaa laukauksen äänen</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Sähköisku</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Toistaa sähköiskun äänen</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Kuole</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Toistaa kuolemisen äänen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Huolestumisääni</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Tämä sopimus on sitova englanninkielisenä alkuperäisversiona:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgeboxin käyttöoikeussopimus</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
