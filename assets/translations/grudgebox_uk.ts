<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Іграшка, щоб зігнати злість на комп&apos;ютері: десять кнопок, і кожна відтворює свою помсту.
Стандартні параметри Qt (-platform, -geometry, -style ...) теж працюють; див. grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Налаштування: GBX.stg у поточній теці; з --config-home, як програму запускає меню
стільниці, — $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/, якщо змінну не задано).
Повторний запуск з тим самим файлом налаштувань виводить відкрите вікно на передній план.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Зберігати GBX.stg у $XDG_CONFIG_HOME/grudgebox/, а не в поточній теці, і перейняти файл, що лишився в домашній теці.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Докладніше: «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Не вдалося зберегти налаштування у %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметри]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Бракує значення після «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Неочікуване значення після «%1».</translation>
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
        <translation>Інша копія Grudgebox Jr. працює з цим файлом налаштувань, але не відповідає:
%1

Зачекайте на неї або завершіть її, а тоді запустіть програму знову.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 Quillmarsh Labs</source>
        <translation>Авторські права © 2026 Quillmarsh Labs</translation>
    </message>
    <message>
        <source>If you&apos;re like me, you can get very frustrated at your computer.  Grudgebox is for those frustrating times when you want revenge.  At least it will help you to feel better.  Many thanks to &apos;Grim Gopher&apos; Lester, who&apos;s ranting at his PC gave me inspiration.</source>
        <translation>Якщо ви схожі на мене, комп&apos;ютер часом неабияк виводить вас із себе.  Grudgebox — саме для тих хвилин, коли хочеться помститися.  Принаймні вам полегшає.  Щира подяка &apos;Grim Gopher&apos; Lester, чия лайка на власний ПК підказала мені ідею.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. — умовно-безкоштовна програма (shareware).  Ви можете випробувати її безкоштовно й поділитися нею з друзями.  Якщо вона заслужить місце на вашій стільниці, підтримайте її внеском (див. бланк внеску).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Пишіть мені також електронною поштою й розповідайте, що ви думаєте.  Я додам вас до списку користувачів GBX, щоб ви дізнавалися про нові версії Grudgebox.  Адреса: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Бланк внеску</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Натисніть тут, щоб заповнити й надрукувати бланк внеску</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Про &amp;систему...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Показати відомості про ваш ПК</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Надивилися? Назад до Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Налаштування Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Відтворювати звуки тривоги (позначено = так)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Відтворювати звуки тривоги</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox — бланк внеску</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Ваше ім&apos;я:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Поштовий індекс:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Штат/область:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Сума внеску (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Надсилайте внесок на адресу:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Чеки виписуйте на ім&apos;я Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Перший рядок адреси</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Другий рядок адреси</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Бланк внеску не надруковано: немає типового принтера.  Виберіть його в налаштуваннях принтерів і знову натисніть «Друк».</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Не вдалося надрукувати бланк внеску.  Перевірте принтер і знову натисніть «Друк».</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Динаміт</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Відтворює звук динаміту</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Вдарити</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Відтворює удар і зойк</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Розтрощити</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Відтворює звук трощення</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Кулемет</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Відтворює звук кулемета</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Врізати</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Відтворює звук удару кулаком</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Залоскотати</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Відтворює звук лоскоту</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Змити в унітаз</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Відтворює звук зливу в унітазі</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Застрелити</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Відтворює звук пострілу</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Шарахнути струмом</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Відтворює звук удару струмом</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Померти</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Відтворює звук смерті</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Звук тривоги</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Ця угода має силу в англійському оригіналі:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Ліцензійна угода Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
</TS>
