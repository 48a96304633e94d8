<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>En leke for å få utløp for frustrasjonen over datamaskinen: ti knapper som hver spiller av en hevnakt.
Qts standardvalg (-platform, -geometry, -style ...) virker også; se grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Innstillinger: GBX.stg i gjeldende mappe; med --config-home, slik skrivebordets meny
starter det, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ hvis den ikke er satt).
En ny start med samme innstillingsfil henter fram det åpne vinduet.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Viser denne hjelpen og avslutter.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Viser versjonen og avslutter.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Lagrer GBX.stg i $XDG_CONFIG_HOME/grudgebox/ i stedet for i gjeldende mappe, og overtar en som er blitt liggende i hjemmemappen.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Bruk: %1 [valg]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Prøv «%1 --help» for mer informasjon.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Uventet argument «%1».</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Innstillingene kunne ikke lagres i %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Ukjent valg «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Ukjente valg: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Mangler verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Uventet verdi etter «%1».</translation>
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
        <translation>En annen kopi av Grudgebox Jr. kjører med denne innstillingsfilen, men svarer ikke:
%1

Vent på den, eller avslutt den, og start så programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 Quillmarsh Labs</source>
        <translation>Opphavsrett © 2026 Quillmarsh Labs</translation>
    </message>
    <message>
        <source>If you&apos;re like me, you can get very frustrated at your computer.  Grudgebox is for those frustrating times when you want revenge.  At least it will help you to feel better.  Many thanks to &apos;Grim Gopher&apos; Lester, who&apos;s ranting at his PC gave me inspiration.</source>
        <translation>Hvis du er som meg, kan datamaskinen gjøre deg skikkelig frustrert.  Grudgebox er for de frustrerende stundene når du vil ha hevn.  Du føler deg i hvert fall litt bedre etterpå.  Tusen takk til &apos;Grim Gopher&apos; Lester, som ga meg ideen med all kjeftingen på PC-en sin.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. er shareware.  Du kan prøve det gratis og dele det med vennene dine.  Hvis det fortjener plassen sin på skrivebordet ditt, støtt det gjerne med et bidrag (se bidragsskjemaet).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Send meg gjerne en e-post og fortell hva du synes.  Jeg fører deg opp på GBX-brukerlisten, så du får høre om nye versjoner av Grudgebox.  Send e-post til: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>Vis &amp;bidragsskjema</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Klikk her for å fylle ut og skrive ut bidragsskjemaet</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Vis lisensavtale</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Vis informasjon om PC-en din</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Ferdig med å se. Tilbake til Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformasjon er ikke tilgjengelig akkurat nå</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Innstillinger for Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Spill av bekymringslyder (avkrysset = ja)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Spill av bekymringslyder</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox – bidragsskjema</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Navnet ditt:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Postnummer:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Fylke/delstat:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Bidrag (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Send bidraget ditt til:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Sjekker utstedes til Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Første adresselinje</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Andre adresselinje</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Bidragsskjemaet ble ikke skrevet ut: det finnes ingen standardskriver.  Velg en i skriverinnstillingene, og trykk så på Skriv ut igjen.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Utskriften av bidragsskjemaet mislyktes.  Sjekk skriveren, og trykk så på Skriv ut igjen.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dynamitt</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Spiller av dynamittlyden</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Slå</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Spiller av et slag og et skrik</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Knuse</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Spiller av lyden av noe som knuses</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Maskingevær</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Spiller av maskingeværlyden</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Knyttneveslag</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Spiller av lyden av et knyttneveslag</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Kile</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Spiller av kilelyden</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Skylle ned</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Spiller av lyden av en toalettspyling</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Skyte</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Spiller av lyden av et skudd</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Elektrisk støt</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Spiller av lyden av et elektrisk støt</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Dø</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Spiller av dødslyden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Bekymringslyd</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Denne avtalen er bindende i den engelske originalen:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Lisensavtale for Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
