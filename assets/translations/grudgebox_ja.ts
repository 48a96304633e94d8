<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>コンピューターへのうっぷんを晴らすおもちゃです。10 個のボタンが、それぞれ仕返しの音を再生します。
Qt の標準オプション (-platform、-geometry、-style など) も使えます。grudgebox(6) を参照してください。</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>設定: 現在のフォルダーの GBX.stg。デスクトップのメニューから起動したとき (--config-home) は
$XDG_CONFIG_HOME/grudgebox/GBX.stg (未設定なら ~/.config/grudgebox/)。
同じ設定ファイルで再度起動すると、実行中のウィンドウが前面に出ます。</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>GBX.stg を現在のフォルダーではなく $XDG_CONFIG_HOME/grudgebox/ に置き、ホームフォルダーに残っていたものを引き継ぎます。</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>設定を %1 に保存できませんでした。

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>&apos;%1&apos; は不明なオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; の後に予期しない値があります。</translation>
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
        <translation>この設定ファイルを使う別の Grudgebox Jr. が実行中ですが、応答していません：
%1

応答するまで待つか終了させてから、もう一度起動してください。</translation>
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
        <translation>私と同じなら、あなたもコンピューターにひどくイライラさせられることがあるでしょう。Grudgebox は、仕返しをしたくなったそんなときのためのソフトです。少なくとも気分は晴れるはずです。自分の PC に毒づいていた &apos;Grim Gopher&apos; Lester に感謝します。彼のおかげで思いつきました。</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. はシェアウェアです。無料で試すことも、友だちに配ることもできます。デスクトップに置いておきたいと思ったら、寄付で応援してください (寄付フォームをご覧ください)。</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>ご感想もお気軽にメールでお寄せください。Grudgebox の新しいバージョンをお知らせする GBX ユーザーリストに登録します。宛先: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>寄付フォームを見る(&amp;C)</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>ここをクリックすると、寄付フォームに記入して印刷できます</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>使用許諾契約を見る</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>お使いの PC の情報を表示します</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>見終わったら Grudgebox に戻ります</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報を表示できません</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. の設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>閉じる(&amp;X)</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>心配の声を再生する (チェック = はい)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>心配の声を再生する</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - 寄付フォーム</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>お名前:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>住所:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>市区町村:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>郵便番号:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>都道府県・州:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>国:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>寄付金額 (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>寄付の送り先:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(小切手の受取人は Orrin B. Halloway としてください)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>住所の 1 行目</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>住所の 2 行目</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>寄付フォームを印刷できませんでした: 既定のプリンターがありません。プリンターの設定で選んでから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>寄付フォームの印刷に失敗しました。プリンターを確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>ダイナマイト</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>ダイナマイトの音を再生します</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>殴る</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>殴る音と悲鳴を再生します</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>叩き壊す</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>叩き壊す音を再生します</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>マシンガン</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>マシンガンの音を再生します</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>パンチの音を再生します</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>くすぐる</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>くすぐったときの笑い声を再生します</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>トイレに流す</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>トイレの水を流す音を再生します</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>撃つ</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>銃声を再生します</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>ビリビリ</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>電撃の音を再生します</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>死ぬ</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>息絶える音を再生します</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>心配の声</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>この契約は英語の原文が正式なものです:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgebox 使用許諾契約</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
</TS>
