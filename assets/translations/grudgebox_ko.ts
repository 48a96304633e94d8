<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>컴퓨터에 분풀이하는 장난감입니다. 버튼 열 개가 저마다 복수 한 가지를 소리로 들려줍니다.
Qt 표준 옵션(-platform, -geometry, -style ...)도 사용할 수 있습니다. grudgebox(6)을 참조하십시오.</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>설정: 현재 폴더의 GBX.stg. 데스크톱 메뉴에서 실행할 때처럼 --config-home을 주면
$XDG_CONFIG_HOME/grudgebox/GBX.stg(설정되지 않았으면 ~/.config/grudgebox/)입니다.
같은 설정 파일로 한 번 더 실행하면 열려 있는 창을 앞으로 가져옵니다.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>이 도움말을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>버전을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>GBX.stg를 현재 폴더 대신 $XDG_CONFIG_HOME/grudgebox/에 두고, 홈 폴더에 남아 있는 파일을 가져옵니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>자세한 정보는 &apos;%1 --help&apos;를 실행하십시오.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>예상하지 못한 인수 &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>설정을 %1에 저장하지 못했습니다.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>알 수 없는 옵션 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; 다음에 값이 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; 다음에 예상하지 못한 값이 있습니다.</translation>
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
        <translation>Grudgebox Jr.의 다른 사본이 이 설정 파일로 실행 중이지만 응답하지 않습니다:
%1

기다리거나 종료한 다음 프로그램을 다시 시작하십시오.</translation>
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
        <translation>저처럼 컴퓨터 때문에 속이 터질 때가 많으시죠?  Grudgebox는 복수하고 싶어지는 바로 그 순간을 위한 프로그램입니다.  적어도 기분은 좀 나아질 겁니다.  자기 PC에 대고 투덜대는 모습으로 영감을 준 &apos;Grim Gopher&apos; Lester에게 깊이 감사합니다.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr.는 셰어웨어입니다.  무료로 사용해 보고 친구들과 나눌 수 있습니다.  바탕 화면에 둘 만하다 싶으면 기부로 후원해 주세요(기부 양식 참조).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>이메일로 의견도 자유롭게 보내 주세요.  GBX 사용자 목록에 추가해서 Grudgebox의 새 버전 소식을 알려 드리겠습니다.  보낼 주소: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>기부 양식 보기(&amp;C)</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>기부 양식을 작성하고 인쇄하려면 여기를 누르십시오</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>사용권 계약 보기</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>시스템 정보(&amp;S)...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>내 PC에 대한 정보를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>다 봤으면 Grudgebox로 돌아갑니다</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>지금은 시스템 정보를 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. 설정</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>닫기(&amp;X)</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>걱정 소리 재생(선택 = 예)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>걱정 소리 재생</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - 기부 양식</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>시/군/구:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>우편번호:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>주/도:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>국가:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>기부 금액(US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>기부금 보낼 곳:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(수표는 Orrin B. Halloway 앞으로 발행해 주십시오)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>주소 첫째 줄</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>주소 둘째 줄</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>기부 양식을 인쇄하지 못했습니다. 기본 프린터가 없습니다.  프린터 설정에서 프린터를 하나 고른 다음 인쇄를 다시 누르십시오.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>기부 양식을 인쇄하지 못했습니다.  프린터를 확인한 다음 인쇄를 다시 누르십시오.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>다이너마이트</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>다이너마이트 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>때리기</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>때리는 소리와 비명을 재생합니다</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>부수기</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>박살 나는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>기관총</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>기관총 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>주먹질</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>주먹으로 치는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>간지럽히기</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>간지럽히는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>물 내리기</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>변기 물 내리는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>총 쏘기</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>총소리를 재생합니다</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>감전</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>감전되는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>죽기</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>죽는 소리를 재생합니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>설정(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>걱정 소리</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>이 계약은 영어 원문이 효력을 가집니다:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgebox 사용권 계약</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
</TS>
