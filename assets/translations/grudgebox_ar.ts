<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>لعبة للتنفيس عن غضبك من الحاسوب: عشرة أزرار، كل زر منها يشغّل صوت انتقام مختلف.
تعمل أيضًا خيارات Qt القياسية ‏(-platform و-geometry و-style ...)؛ راجع grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>الإعدادات: الملف GBX.stg في المجلد الحالي؛ ومع --config-home، كما تشغّله قائمة سطح المكتب،
الملف $XDG_CONFIG_HOME/grudgebox/GBX.stg (أو ~/.config/grudgebox/ إن لم يكن المتغير معيّنًا).
التشغيل مرة ثانية بملف الإعدادات نفسه يُظهر النافذة المفتوحة في المقدمة.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>يحفظ الملف GBX.stg في $XDG_CONFIG_HOME/grudgebox/ بدلًا من المجلد الحالي، ويتبنّى ملفًا بقي في مجلد المنزل.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>الاستخدام: %1 [خيارات]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>جرّب ‏«%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>وسيط غير متوقع: «%1».</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>تعذّر حفظ الإعدادات في ‎%1‎.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>خيار غير معروف: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>قيمة ناقصة بعد «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Another copy of Grudgebox Jr. is running with this settings file but is not responding:
%1

Wait for it, or end it, and then start the program again.</source>
        <extracomment>%1 is the settings file&apos;s path, on a line of its own</extracomment>
        <translation>نسخة أخرى من Grudgebox Jr.‎ تعمل بملف الإعدادات هذا لكنها لا تستجيب:
‎%1‎

انتظرها أو أنهِها، ثم شغّل البرنامج من جديد.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 Quillmarsh Labs</source>
        <translation>حقوق النشر © 2026 Quillmarsh Labs</translation>
    </message>
    <message>
        <source>If you&apos;re like me, you can get very frustrated at your computer.  Grudgebox is for those frustrating times when you want revenge.  At least it will help you to feel better.  Many thanks to &apos;Grim Gopher&apos; Lester, who&apos;s ranting at his PC gave me inspiration.</source>
        <translation>إن كنت مثلي، فقد يُخرجك حاسوبك عن طورك كثيرًا.  برنامج Grudgebox مصنوع لتلك اللحظات المحبطة التي تريد فيها الانتقام.  على الأقل سيساعدك على أن تشعر بتحسّن.  شكرًا جزيلًا لـ ‎&apos;Grim Gopher&apos; Lester، فتذمّره من حاسوبه هو ما ألهمني الفكرة.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>برنامج Grudgebox Jr.‎ برنامج تشاركي.  يمكنك تجربته مجانًا ومشاركته مع أصدقائك.  وإن استحق مكانه على سطح مكتبك، فادعمه بتبرّع من فضلك (انظر استمارة التبرع).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>لا تتردد في مراسلتي بالبريد الإلكتروني لتخبرني برأيك.  سأضيفك إلى قائمة مستخدمي GBX لتصلك أخبار الإصدارات الجديدة من Grudgebox.  أرسل إلى: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;عرض استمارة التبرع</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>انقر هنا لملء استمارة التبرع وطباعتها</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>عرض اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>معلومات &amp;النظام...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>عرض معلومات عن حاسوبك</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>اكتفيت من المشاهدة؟ عودة إلى Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>حول %1‎</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>إعدادات Grudgebox Jr.‎</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>تشغيل أصوات القلق (محدد = نعم)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>تشغيل أصوات القلق</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>استمارة التبرع - Grudgebox</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>اسمك:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>المدينة:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>الرمز البريدي:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>الولاية/المحافظة:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>البلد:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>مبلغ التبرع (بالدولار الأمريكي):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>أرسل تبرعك إلى:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(تُحرَّر الشيكات باسم Orrin B. Halloway من فضلك)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>السطر الأول من العنوان</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>السطر الثاني من العنوان</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>لم تُطبع استمارة التبرع: لا توجد طابعة افتراضية.  اختر طابعة في إعدادات الطابعات، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>فشلت طباعة استمارة التبرع.  تحقق من الطابعة، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>ديناميت</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>يشغّل صوت الديناميت</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>يشغّل صوت ضربة وصرخة</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>تحطيم</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>يشغّل صوت التحطيم</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>رشاش</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>يشغّل صوت الرشاش</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>لكمة</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>يشغّل صوت لكمة</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>دغدغة</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>يشغّل صوت الدغدغة</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>شطف المرحاض</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>يشغّل صوت سيفون المرحاض</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>إطلاق نار</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>يشغّل صوت طلقة</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>صعق كهربائي</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>يشغّل صوت الصعق الكهربائي</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>موت</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>يشغّل صوت الموت</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;الإعدادات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>صوت القلق</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>هذه الاتفاقية ملزمة بنصها الإنجليزي الأصلي:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>اتفاقية ترخيص Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
</context>
</TS>
