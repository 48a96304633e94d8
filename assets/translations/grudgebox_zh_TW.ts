<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>對著電腦出氣的小玩具：十個按鈕，每個都播放一種報復手段。
Qt 的標準選項（-platform、-geometry、-style ...）同樣可用；請參閱 grudgebox(6)。</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>設定：目前資料夾中的 GBX.stg；使用 --config-home 時（桌面選單即以此啟動）
為 $XDG_CONFIG_HOME/grudgebox/GBX.stg（未設定時為 ~/.config/grudgebox/）。
以同一個設定檔再次啟動，會把已開啟的視窗帶到前面。</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>將 GBX.stg 存放在 $XDG_CONFIG_HOME/grudgebox/ 而非目前資料夾，並接手家目錄中留下的設定檔。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>用法：%1 [選項]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>請執行「%1 --help」以取得更多資訊。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>未預期的引數「%1」。</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>無法將設定儲存到 %1。

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>不明的選項「%1」。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>不明的選項：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>「%1」之後缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>「%1」之後有未預期的值。</translation>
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
        <translation>另一個 Grudgebox Jr. 正在使用這個設定檔執行，但沒有回應：
%1

請等候它回應或將它結束，然後再重新啟動程式。</translation>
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
        <translation>如果您跟我一樣，電腦常常讓您氣得牙癢癢。Grudgebox 就是為那些想報仇的抓狂時刻而做的。至少能讓您心情好一點。非常感謝 &apos;Grim Gopher&apos; Lester，他對著自己的電腦大發牢騷，給了我靈感。</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. 是共享軟體。您可以免費試用，也可以分享給朋友。如果它值得在您的桌面上佔有一席之地，請以捐款支持（請見捐款表）。</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>也歡迎寫電子郵件給我，告訴我您的想法。我會把您加入 GBX 使用者名單，讓您得知 Grudgebox 新版本的消息。電子郵件地址：%1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>檢視捐款表(&amp;C)</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>按此填寫並列印捐款表</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>檢視授權合約</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系統資訊(&amp;S)...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>顯示這部電腦的資訊</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>看完了，回到 Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前無法取得系統資訊</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. 設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>關閉(&amp;X)</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>播放擔心音效（勾選 = 是）</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>播放擔心音效</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - 捐款表</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>您的姓名：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>郵遞區號：</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>州/省：</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>國家/地區：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>捐款金額（US$）：</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>請將捐款寄至：</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>（支票抬頭請寫 Orrin B. Halloway）</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>地址第一行</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>地址第二行</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>捐款表沒有列印：沒有預設印表機。請在印表機設定中選擇一台，然後再按一次「列印」。</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>列印捐款表失敗。請檢查印表機，然後再按一次「列印」。</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>炸藥</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>播放炸藥的聲音</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>痛毆</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>播放毆打聲和慘叫聲</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>砸爛</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>播放砸爛東西的聲音</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>機關槍</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>播放機關槍的聲音</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>揮拳</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>播放揮拳的聲音</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>搔癢</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>播放搔癢的聲音</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>沖進馬桶</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>播放馬桶沖水的聲音</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>開槍</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>播放槍聲</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>電擊</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>播放電擊的聲音</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>死掉</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>播放死掉的聲音</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>擔心音效</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>本合約以英文原文為準：</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgebox 授權合約</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
</context>
</TS>
