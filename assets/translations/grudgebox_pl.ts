<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Zabawka do wyładowania złości na komputerze: dziesięć przycisków, a każdy to inny akt zemsty.
Działają też standardowe opcje Qt (-platform, -geometry, -style ...); zob. grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Sposób użycia: %1 [opcje]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Ustawienia: GBX.stg w bieżącym folderze; z --config-home, tak jak uruchamia go menu
pulpitu, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, gdy zmienna nie jest ustawiona).
Ponowne uruchomienie z tym samym plikiem ustawień wysuwa otwarte okno na wierzch.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Trzyma GBX.stg w $XDG_CONFIG_HOME/grudgebox/ zamiast w bieżącym folderze i przejmuje plik pozostawiony w folderze domowym.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Nie udało się zapisać ustawień w %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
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
        <translation>Inna kopia Grudgebox Jr. działa z tym plikiem ustawień, ale nie odpowiada:
%1

Poczekaj, aż zacznie odpowiadać, albo ją zamknij, a potem uruchom program ponownie.</translation>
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
        <translation>Jeśli masz tak jak ja, komputer potrafi nieźle wyprowadzić cię z równowagi.  Grudgebox jest na te chwile, kiedy marzysz o zemście.  Przynajmniej poczujesz się lepiej.  Natchnieniem był dla mnie &apos;Grim Gopher&apos; Lester, który wyklinał na swojego peceta – wielkie dzięki!</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. to shareware.  Możesz go wypróbować za darmo i dzielić się nim z przyjaciółmi.  Jeśli zasłuży na miejsce na twoim pulpicie, wesprzyj go, proszę, wpłatą (zob. formularz wpłaty).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Śmiało napisz też do mnie i daj znać, co sądzisz.  Dopiszę cię do listy użytkowników GBX, na którą rozsyłam zapowiedzi nowych wersji programu Grudgebox.  Pisz na adres: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>Pokaż &amp;formularz wpłaty</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Kliknij, aby wypełnić i wydrukować formularz wpłaty</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Pokaż umowę licencyjną</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>O &amp;systemie...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Wyświetla informacje o twoim komputerze</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Koniec oglądania. Powrót do programu Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Ustawienia programu Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Odgłosy niepokoju (zaznaczone = tak)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Odgłosy niepokoju</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - formularz wpłaty</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Nadawca:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Kod pocztowy:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Województwo:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Kwota wpłaty (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Wpłatę wyślij na adres:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Czeki proszę wystawiać na nazwisko Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Pierwszy wiersz adresu</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Drugi wiersz adresu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Formularz wpłaty nie został wydrukowany: nie ma drukarki domyślnej.  Wybierz ją w ustawieniach drukarek, a potem ponownie naciśnij Drukuj.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Nie udało się wydrukować formularza wpłaty.  Sprawdź drukarkę, a potem ponownie naciśnij Drukuj.</translation>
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
        <translation>Odtwarza wybuch dynamitu</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Uderzenie</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Odtwarza odgłos uderzenia i krzyk</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Rozwałka</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Odtwarza odgłos roztrzaskiwania</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Karabin maszynowy</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Odtwarza serię z karabinu maszynowego</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Sierpowy</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Odtwarza odgłos ciosu pięścią</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Łaskotki</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Odtwarza odgłos łaskotania</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Spłukanie</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Odtwarza odgłos spłukiwania</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Strzał</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Odtwarza odgłos wystrzału</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Porażenie prądem</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Odtwarza odgłos porażenia prądem</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Odtwarza odgłos umierania</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Odgłos niepokoju</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Wiążący jest angielski oryginał tej umowy:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Umowa licencyjna programu Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
