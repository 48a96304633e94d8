<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>A toy for letting off steam at one&apos;s computer: ten buttons, each playing an act of revenge.
Qt&apos;s standard options (-platform, -geometry, -style ...) work as well; see grudgebox(6).</source>
        <translation>Un juguete para desahogarse con el ordenador: diez botones, cada uno con su venganza.
También funcionan las opciones estándar de Qt (-platform, -geometry, -style ...); consulte grudgebox(6).</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word of the command line that is not an option, as the user typed it</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Settings: GBX.stg in the current folder; with --config-home, as the desktop&apos;s menu
starts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ when unset).
A second start with the same settings file brings the running window forward.</source>
        <translation>Configuración: GBX.stg en la carpeta actual; con --config-home, como lo inicia el menú
del escritorio, $XDG_CONFIG_HOME/grudgebox/GBX.stg (~/.config/grudgebox/ si no está definida).
Un segundo inicio con el mismo archivo de configuración trae al frente la ventana abierta.</translation>
    </message>
    <message>
        <source>Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in the current folder, taking over one left in the home folder.</source>
        <translation>Guarda GBX.stg en $XDG_CONFIG_HOME/grudgebox/ en lugar de en la carpeta actual, y recoge el que haya quedado en la carpeta personal.</translation>
    </message>
</context>
<context>
    <name>GBXMast</name>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file&apos;s absolute path; %2 is the system&apos;s reason, in its words</extracomment>
        <translation>No se pudo guardar la configuración en %1.

%2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s command, grudgebox</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --colour</extracomment>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 lists the options, parted by commas</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option as the user typed it, such as --config-home</extracomment>
        <translation>Valor inesperado después de «%1».</translation>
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
        <translation>Otra copia de Grudgebox Jr. se está ejecutando con este archivo de ajustes, pero no responde:
%1

Espera a que responda o ciérrala, y luego vuelve a iniciar el programa.</translation>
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
        <translation>Si es usted como yo, su ordenador le sacará de quicio más de una vez. Grudgebox es para esos momentos de frustración en los que quiere vengarse. Al menos le ayudará a sentirse mejor. Muchas gracias a &apos;Grim Gopher&apos; Lester, cuyas diatribas contra el PC me sirvieron de inspiración.</translation>
    </message>
    <message>
        <source>Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it earns its place on your desktop, please support it with a contribution (see the contribution form).</source>
        <translation>Grudgebox Jr. es shareware. Puede probarlo gratis y compartirlo con sus amigos. Si se gana un sitio en su escritorio, apóyelo, por favor, con una donación (consulte el formulario de donación).</translation>
    </message>
    <message>
        <source>Feel free to also send me email and let me know what you think.  I&apos;ll add you to the GBX Users List for future announcements of new versions of Grudgebox.  Send mail to: %1</source>
        <extracomment>%1 is the e-mail address</extracomment>
        <translation>No dude tampoco en escribirme un correo para contarme qué le parece. Le añadiré a la lista de usuarios de GBX para avisarle de las nuevas versiones de Grudgebox. Escriba a: %1</translation>
    </message>
    <message>
        <source>View &amp;Contribution Form</source>
        <translation>&amp;Formulario de donación</translation>
    </message>
    <message>
        <source>Click here to fill out and print the contribution form</source>
        <translation>Pulse aquí para rellenar e imprimir el formulario de donación</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info del sistema...</translation>
    </message>
    <message>
        <source>Display information about your PC</source>
        <translation>Muestra información sobre su PC</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Done looking. Go back to Grudgebox</source>
        <translation>¿Ya lo ha visto todo? Vuelva a Grudgebox</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Grudgebox Jr. Configuration</source>
        <translation>Configuración de Grudgebox Jr.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Play Worry Sounds (checked = yes)</source>
        <extracomment>Worry sounds: the computer frets whenever the pointer moves onto another button</extracomment>
        <translation>Reproducir sonidos de preocupación (marcado = sí)</translation>
    </message>
    <message>
        <source>Play Worry Sounds</source>
        <extracomment>The check box&apos;s name for screen readers: its caption without the hint in brackets, since a screen reader says itself whether the box is checked</extracomment>
        <translation>Reproducir sonidos de preocupación</translation>
    </message>
</context>
<context>
    <name>frmContrib</name>
    <message>
        <source>Grudgebox - Contribution Form</source>
        <translation>Grudgebox - Formulario de donación</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <extracomment>The captions of the printed form&apos;s boxes, each with a colon, as on a paper form</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>The state or province of a postal address</extracomment>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Contribution Amount (US$):</source>
        <extracomment>The amount stays in US dollars: the contribution is sent to the United States</extracomment>
        <translation>Donación (US$):</translation>
    </message>
    <message>
        <source>Send your contribution to:</source>
        <translation>Envíe su donación a:</translation>
    </message>
    <message>
        <source>(Please make checks payable to Orrin B. Halloway)</source>
        <translation>(Cheques a nombre de Orrin B. Halloway)</translation>
    </message>
    <message>
        <source>First line of the address</source>
        <translation>Primera línea de la dirección</translation>
    </message>
    <message>
        <source>Second line of the address</source>
        <translation>Segunda línea de la dirección</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>The contribution form was not printed: there is no default printer.  Choose one in your printer settings, then press Print again.</source>
        <translation>No se ha impreso el formulario de donación: no hay ninguna impresora predeterminada. Elija una en la configuración de impresoras y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>Printing the contribution form failed.  Please check your printer, then press Print again.</source>
        <translation>No se pudo imprimir el formulario de donación. Compruebe la impresora y vuelva a pulsar Imprimir.</translation>
    </message>
</context>
<context>
    <name>frmGBXMain</name>
    <message>
        <source>Dynamite</source>
        <extracomment>An act of revenge on the computer, the button&apos;s name: blowing it up with dynamite</extracomment>
        <translation>Dinamitar</translation>
    </message>
    <message>
        <source>Plays the dynamite sound</source>
        <translation>Reproduce el sonido de la dinamita</translation>
    </message>
    <message>
        <source>Hit</source>
        <extracomment>An act of revenge, the button&apos;s name: to hit the computer (a verb, as the other acts)</extracomment>
        <translation>Golpear</translation>
    </message>
    <message>
        <source>Plays the sound of a hit and a cry</source>
        <translation>Reproduce el sonido de un golpe y un grito</translation>
    </message>
    <message>
        <source>Smash</source>
        <extracomment>An act of revenge, the button&apos;s name: to smash the computer to pieces</extracomment>
        <translation>Destrozar</translation>
    </message>
    <message>
        <source>Plays the smashing sound</source>
        <translation>Reproduce el sonido del destrozo</translation>
    </message>
    <message>
        <source>Machine Gun</source>
        <extracomment>An act of revenge, the button&apos;s name: firing a machine gun at the computer</extracomment>
        <translation>Ametrallar</translation>
    </message>
    <message>
        <source>Plays the machine gun sound</source>
        <translation>Reproduce el sonido de la ametralladora</translation>
    </message>
    <message>
        <source>Punch</source>
        <extracomment>An act of revenge, the button&apos;s name: to punch the computer with a fist</extracomment>
        <translation>Puñetazo</translation>
    </message>
    <message>
        <source>Plays the punch sound</source>
        <translation>Reproduce el sonido del puñetazo</translation>
    </message>
    <message>
        <source>Tickle</source>
        <extracomment>An act of revenge, the button&apos;s name: to tickle the computer until it laughs</extracomment>
        <translation>Cosquillas</translation>
    </message>
    <message>
        <source>Plays the tickling sound</source>
        <translation>Reproduce el sonido de las cosquillas</translation>
    </message>
    <message>
        <source>Flush</source>
        <extracomment>An act of revenge, the button&apos;s name: to flush the computer down the toilet</extracomment>
        <translation>Tirar de la cadena</translation>
    </message>
    <message>
        <source>Plays the flushing sound</source>
        <translation>Reproduce el sonido de la cisterna</translation>
    </message>
    <message>
        <source>Shoot</source>
        <extracomment>An act of revenge, the button&apos;s name: to shoot at the computer with a gun</extracomment>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Plays the gunshot sound</source>
        <translation>Reproduce el sonido del disparo</translation>
    </message>
    <message>
        <source>Zap</source>
        <extracomment>An act of revenge, the button&apos;s name: to zap the computer with electricity</extracomment>
        <translation>Electrocutar</translation>
    </message>
    <message>
        <source>Plays the zap sound</source>
        <translation>Reproduce el sonido de la descarga eléctrica</translation>
    </message>
    <message>
        <source>Die</source>
        <extracomment>An act of revenge, the button&apos;s name: the verb &apos;to die&apos; (the computer dies), not an article</extracomment>
        <translation>Morir</translation>
    </message>
    <message>
        <source>Plays the dying sound</source>
        <translation>Reproduce el sonido de la agonía</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Worry sound</source>
        <extracomment>A sound of the computer fretting as the pointer moves onto another button; what the desktop&apos;s sound mixer names it</extracomment>
        <translation>Sonido de preocupación</translation>
    </message>
</context>
<context>
    <name>frmLicense</name>
    <message>
        <source>This agreement is binding in its English original:</source>
        <translation>Este acuerdo solo es vinculante en su original en inglés:</translation>
    </message>
    <message>
        <source>Grudgebox License Agreement</source>
        <translation>Acuerdo de licencia de Grudgebox</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
</TS>
