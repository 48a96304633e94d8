<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Bilgisayardan hıncını çıkarmak için bir oyuncak: her biri bir intikam sesi çalan on düğme.
Qt&apos;nin standart seçenekleri (-platform, -geometry, -style ...) de çalışır; bkz. grudgebox(6).</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Ayarlar: geçerli klasördeki GBX.stg; masaüstü menüsünün başlattığı gibi --config-home ile
$XDG_CONFIG_HOME/grudgebox/GBX.stg (tanımlı değilse ~/.config/grudgebox/).
Aynı ayar dosyasıyla ikinci kez başlatmak, açık olan pencereyi öne getirir.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>GBX.stg dosyasını geçerli klasör yerine $XDG_CONFIG_HOME/grudgebox/ içinde tutar; ev klasöründe kalmış olanı devralır.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Kullanım: %1 [seçenekler]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; yazın.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Beklenmeyen argüman: &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>Ayarlar %1 dosyasına kaydedilemedi.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Bilinmeyen seçenek: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; seçeneğinden sonra değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>&apos;%1&apos; seçeneğinden sonra beklenmeyen değer.</translation>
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
        <translation>Grudgebox Jr.&apos;ın başka bir kopyası bu ayar dosyasıyla çalışıyor ama yanıt vermiyor:
%1

Yanıt vermesini bekleyin ya da onu kapatın, sonra programı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 Quillmarsh Labs</source>
        <translation>Telif hakkı © 2026 Quillmarsh Labs</translation>
    </message>
    <message>
        <source>If you&apos;re like me, you can get very frustrated at your computer.  Grudgebox is for those frustrating times when you want revenge.  At least it will help you to feel better.  Many thanks to &apos;Grim Gopher&apos; Lester, who&apos;s ranting at his PC gave me inspiration.</source>
        <translation>Benim gibiyseniz bilgisayarınız sizi çileden çıkarabilir.  Grudgebox, intikam almak istediğiniz o sinir bozucu anlar için.  En azından biraz rahatlamanızı sağlar.  Bilgisayarına söylenip durmasıyla bana ilham veren &apos;Grim Gopher&apos; Lester&apos;a çok teşekkürler.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. bir paylaşım yazılımıdır (shareware).  Ücretsiz deneyebilir ve arkadaşlarınızla paylaşabilirsiniz.  Masaüstünüzde yeri hak ederse lütfen bir bağışla destekleyin (bağış formuna bakın).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>Bana e-posta gönderip ne düşündüğünüzü de anlatabilirsiniz.  Grudgebox&apos;ın yeni sürümlerinden haberdar olmanız için sizi GBX Kullanıcı Listesi&apos;ne eklerim.  E-posta adresi: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Bağış Formu</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Bağış formunu doldurup yazdırmak için buraya tıklayın</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem Bilgisi...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Bilgisayarınız hakkında bilgi gösterir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>Bu kadar yeter. Grudgebox&apos;a dön</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem Bilgisi Şu Anda Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Grudgebox Jr. Ayarları</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Endişe Seslerini Çal (işaretli = evet)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Endişe Seslerini Çal</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - Bağış Formu</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Adınız:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Posta Kodu:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>İl/Eyalet:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Bağış Tutarı (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Bağışınızı gönderin:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Lütfen çekleri Orrin B. Halloway adına düzenleyin)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Adresin ilk satırı</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Adresin ikinci satırı</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>Bağış formu yazdırılmadı: varsayılan yazıcı yok.  Yazıcı ayarlarından birini seçin, sonra Yazdır&apos;a yeniden basın.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>Bağış formu yazdırılamadı.  Lütfen yazıcınızı denetleyin, sonra Yazdır&apos;a yeniden basın.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dinamit</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Dinamit sesini çalar</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Vur</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Bir darbe ve bir çığlık sesi çalar</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Parçala</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Parçalanma sesini çalar</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Makineli Tüfek</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Makineli tüfek sesini çalar</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Yumruk</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Yumruk sesini çalar</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Gıdıkla</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Gıdıklanma sesini çalar</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Sifonu Çek</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Sifon sesini çalar</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Ateş Et</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Silah sesini çalar</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Elektrik Şoku</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Elektrik çarpma sesini çalar</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Ölüm</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Ölüm sesini çalar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Endişe sesi</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Bu sözleşme İngilizce aslıyla bağlayıcıdır:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Grudgebox Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
</TS>
