<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>צעצוע לפריקת עצבים על המחשב: עשרה כפתורים, וכל אחד משמיע מעשה נקמה.
גם האפשרויות הרגילות של Qt ‏(-platform,‏ -geometry,‏ -style ...) פועלות; ראו grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>הצגת העזרה הזו ויציאה.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>שימוש: %1 [אפשרויות]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>למידע נוסף יש להריץ &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>ארגומנט לא צפוי &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>הגדרות: GBX.stg בתיקייה הנוכחית; עם --config-home, כפי שתפריט
שולחן העבודה מפעיל אותה, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ כשהמשתנה אינו מוגדר).
הפעלה נוספת עם אותו קובץ הגדרות מקדימה את החלון הפתוח.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>שומר את GBX.stg ב־$XDG_CONFIG_HOME/grudgebox/ במקום בתיקייה הנוכחית, ומאמץ קובץ שנשאר בתיקיית הבית.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>לא ניתן היה לשמור את ההגדרות אל %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>אפשרות לא מוכרת &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>חסר ערך אחרי &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>ערך לא צפוי אחרי &apos;%1&apos;.</translation>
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
        <translation>עותק אחר של Grudgebox Jr. פועל עם קובץ ההגדרות הזה אך אינו מגיב:
%1

יש להמתין עד שיגיב או לסגור אותו, ואז להפעיל את התוכנה מחדש.</translation>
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
        <translation>אם אתם כמוני, המחשב יכול להוציא אתכם מהכלים.  Grudgebox נועד בדיוק לרגעים המתסכלים שבהם בא לכם לנקום.  לפחות תרגישו קצת יותר טוב.  תודה רבה ל־&apos;Grim Gopher&apos; Lester, שהקיטורים שלו על המחשב נתנו לי את הרעיון.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>התוכנה Grudgebox Jr. היא תוכנת שיתוף.  מותר לנסות אותה בחינם ולשתף אותה עם חברים.  אם היא הרוויחה את מקומה על שולחן העבודה שלכם, אנא תמכו בה בתרומה (ראו את טופס התרומה).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>מוזמנים גם לשלוח לי דוא״ל ולספר מה דעתכם.  אוסיף אתכם לרשימת המשתמשים של GBX כדי שתשמעו על גרסאות חדשות של Grudgebox.  כתובת הדוא״ל: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;טופס תרומה</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>יש ללחוץ כאן כדי למלא ולהדפיס את טופס התרומה</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>הסכם הרישיון</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;מידע מערכת...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>הצגת מידע על המחשב</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>סיימתם? חזרה ל־Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע המערכת אינו זמין כרגע</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>הגדרות Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>השמעת קולות דאגה (מסומן = כן)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>השמעת קולות דאגה</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>טופס תרומה ל־Grudgebox</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>עיר:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>מיקוד:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>מדינה/מחוז:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>ארץ:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>דוא״ל:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>סכום התרומה (בדולר ארה״ב):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>את התרומה יש לשלוח אל:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(נא לרשום את ההמחאות לפקודת Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>שורה ראשונה של הכתובת</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>שורה שנייה של הכתובת</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ה&amp;דפסה</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>טופס התרומה לא הודפס: אין מדפסת ברירת מחדל.  יש לבחור מדפסת בהגדרות המדפסות ואז ללחוץ שוב על הדפסה.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>הדפסת טופס התרומה נכשלה.  יש לבדוק את המדפסת ואז ללחוץ שוב על הדפסה.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>דינמיט</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>משמיע את צליל הדינמיט</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>מכה</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>משמיע מכה וצעקה</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>ניפוץ</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>משמיע את צליל הניפוץ</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>מקלע</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>משמיע את צליל המקלע</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>אגרוף</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>משמיע את צליל האגרוף</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>דגדוג</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>משמיע את צליל הדגדוג</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>הורדת מים</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>משמיע את צליל הורדת המים</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>ירייה</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>משמיע את צליל הירייה</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>חשמול</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>משמיע את צליל החשמול</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>מוות</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>משמיע את צליל הגסיסה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;הגדרות</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>קול דאגה</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>ההסכם מחייב בנוסחו המקורי באנגלית:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>הסכם הרישיון של Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
</context>
</TS>
