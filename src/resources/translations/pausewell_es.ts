<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>no hay ninguna pantalla donde mostrar la ventana (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>no se puede iniciar: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>no se puede continuar: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando extra &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción inválida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción &apos;%1&apos; no admite ningún argumento</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart y --no-autostart no se pueden usar juntas</translation>
    </message>
    <message>
        <source>Usage: pausewell [OPTION]
Start Pause WELL, the hourly reminder to stretch: a small window in the corner
of the screen that comes up with a chime now and every hour, with a routine of
six desk stretches. If it is already running, bring its window back.

      --no-autostart  do not start Pause WELL at login for this user, and exit
      --autostart     start it at login again (undo --no-autostart), and exit
      --help          display this help and exit
      --version       output version information and exit

The autostart options write or remove this user&apos;s
$XDG_CONFIG_HOME/autostart/%1.desktop
($XDG_CONFIG_HOME is ~/.config if unset); a running copy is left as it is.

Exit status: 0 if OK, 1 if the program could not start or the autostart
setting could not be changed, 2 for a wrong command line.

Home page: &lt;%2&gt;</source>
        <translation>Modo de empleo: pausewell [OPCIÓN]
Inicia Pause WELL, el recordatorio horario para estirarse: una pequeña ventana
en la esquina de la pantalla que aparece con un sonido ahora y cada hora, con
una rutina de seis estiramientos para hacer en el escritorio. Si ya está en
marcha, trae de vuelta su ventana.

      --no-autostart  no inicia Pause WELL al abrir la sesión de este usuario,
                        y finaliza
      --autostart     vuelve a iniciarlo al abrir la sesión (deshace
                        --no-autostart), y finaliza
      --help          muestra esta ayuda y finaliza
      --version       informa de la versión y finaliza

Las opciones de inicio automático escriben o borran el archivo
$XDG_CONFIG_HOME/autostart/%1.desktop
de este usuario ($XDG_CONFIG_HOME es ~/.config si no está definida); una
copia que ya esté en marcha sigue como está.

Estado de salida: 0 si todo fue bien, 1 si el programa no pudo iniciarse o no
se pudo cambiar el ajuste de inicio automático, 2 si la línea de órdenes es
incorrecta.

Página de inicio: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Esto es software libre: usted es libre de cambiarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde permite la ley.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Pruebe &apos;pausewell --help&apos; para más información.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL ya no se iniciará al abrir la sesión de este usuario: escrito %1</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>no se encuentra su carpeta de configuración: ni XDG_CONFIG_HOME ni HOME contienen una ruta absoluta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 no es el archivo que escribe &apos;pausewell --no-autostart&apos;, así que se ha dejado donde estaba; puede que sea suyo: edítelo o bórrelo usted mismo para elegir si Pause WELL se inicia al abrir la sesión</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 no es el archivo que escribe &apos;pausewell --no-autostart&apos;, así que no se ha modificado; puede que sea suyo: edítelo o bórrelo usted mismo para elegir si Pause WELL se inicia al abrir la sesión</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL ya se inicia al abrir la sesión de este usuario: no existe %1</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL ya no se inicia al abrir la sesión de este usuario: %1 lo desactiva</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede borrar %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL volverá a iniciarse al abrir la sesión de este usuario: borrado %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Recordatorio de estiramientos</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Le recuerda cada hora que se levante del escritorio y se estire, con vídeos cortos para seguir</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>estiramiento;pausa;recordatorio;ejercicio;LER;postura;salud;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Le recuerda cada hora que se levante del escritorio y se estire</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Alcanzar el cielo,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Siéntese con la espalda recta y ambas manos en el regazo. Levante un brazo hacia el lado y luego estírelo hacia arriba, por encima de la cabeza. Separe los dedos. Baje el brazo y repita con el otro lado.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Encogimiento de hombros,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Deje los brazos relajados a los lados. Suba despacio los hombros en línea recta, llévelos hacia atrás en círculo y bájelos a la posición inicial. Repita varias veces.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Estiramiento de dedos,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Con las yemas de los dedos juntas (pero no las palmas), baje las manos de la altura del mentón a la del pecho. Gire los dedos hacia el cuerpo</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Presión de palmas,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Con las palmas juntas, baje las manos de la altura del mentón a la del pecho.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Alas abiertas,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Con las manos entrelazadas detrás de la cabeza, lleve los codos hacia atrás y mantenga unos segundos.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Flexor de muñeca inverso,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Con el codo doblado y los dedos hacia arriba, aplique una presión suave sobre los dedos mientras estira el brazo al frente. Cambie de lado.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Extensor de muñeca,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Con el brazo estirado al frente y los dedos hacia el suelo, aplique una presión suave sobre los nudillos para doblar la muñeca un poco más.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Manos sobre los ojos,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Empiece con las manos arriba. Cúbrase los ojos con las palmas. Mantenga mientras cuenta hasta 5 y lleve las manos a la posición inicial.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Manos sobre la cabeza,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Entrelace los dedos y estire los brazos por encima de la cabeza. Inclínese hacia un lado y luego hacia el otro.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Meter la barbilla,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Siéntese erguido, exhale y ponga un dedo en la barbilla. Relaje el cuello y lleve la cabeza hacia atrás para meter la barbilla.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Brazos arriba,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Levante los brazos por encima de la cabeza con las palmas juntas. Estírese un poco hacia arriba. Vuelva a la posición inicial.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Manos al suelo,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Siéntese en la parte delantera del asiento. Inclínese hacia delante y toque el suelo. Inhale suavemente y arquee la zona media de la espalda. Vuelva a sentarse.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Codos &amp;&amp; dedos,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Empiece con los codos doblados, los brazos paralelos al suelo y los puños cerrados. Estire los brazos al frente mientras separa los dedos y extiende las muñecas. Repita varias veces.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Espalda media,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Con ambos brazos estirados al frente, tire de una muñeca para alejarla un poco más de usted. Arquee ligeramente la espalda y respire hondo.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Flexor de muñeca,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Con un brazo estirado al frente, la palma hacia delante y los dedos hacia arriba, tire de los dedos hacia su cuerpo con una presión suave. Cambie de lado.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Giro de tronco,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Ponga la mano izquierda sobre la pierna derecha. Gire el torso hacia la derecha mirando por encima del hombro. Vuelva al centro y repita hacia el otro lado.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Rotación de brazos de pie,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Con los brazos extendidos a los lados y las palmas hacia abajo, gire despacio los brazos hasta que las palmas miren hacia arriba. Arquee ligeramente la espalda y mantenga unos segundos.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo multimedia «%1»: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>falta: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>los complementos de GStreamer que decodifican este tipo de archivo no están instalados (%1vienen en gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad y gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>no es un sonido ni un vídeo reproducible</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Recordatorio cada hora para estirarse, con una breve rutina guiada</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL recuerda a quienes pasan todo el día sentados ante un ordenador que hagan una pausa y se estiren. Es una única ventana pequeña que permanece encima de las demás en la esquina inferior derecha de la pantalla. Aparece con un sonido al iniciarse y después cada hora.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Desde la ventana puede iniciar una rutina de seis estiramientos de escritorio elegidos al azar entre diecisiete. Cada uno muestra su nombre y sus instrucciones y reproduce durante 28 segundos un breve vídeo del movimiento. También puede apartar el recordatorio hasta la hora siguiente o salir. En el recordatorio de cada hora la rutina empieza sola.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Se inicia al abrir la sesión; si se vuelve a lanzar mientras está en marcha, trae de vuelta su ventana en lugar de iniciar una segunda copia. La orden pausewell --no-autostart desactiva el inicio al abrir la sesión para un usuario, en cualquier escritorio, y pausewell --autostart lo vuelve a activar.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL no guarda ajustes y no genera tráfico de red propio. Mientras está en marcha mantiene un bloqueo y un socket en la carpeta de ejecución del usuario. GStreamer, que reproduce su sonido y su vídeo, guarda la caché de su registro de complementos en ~/.cache/gstreamer-1.0/. El programa solo escribe un archivo propio cuando se le pide: la entrada de inicio automático del usuario en ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Luego</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Working in an office or at a computer for prolonged periods of time 
can put strain on the neck, shoulder and back muscles which in turn 
can lead to tension and stiffness. This tension can cause headaches, 
as well as back, neck and shoulder pain. If left unattended, it could 
also impact your ability to function effectively at work and your overall 
quality of life. Simple techniques such as Pause Well may help 
alleviate the pain and other symptoms by releasing tension and 
increasing muscle strength and flexibility.</source>
        <translation>Trabajar en una oficina o frente a un ordenador durante largos periodos puede sobrecargar los músculos del cuello, los hombros y la espalda, lo que a su vez puede provocar tensión y rigidez. Esta tensión puede causar dolores de cabeza, así como dolor de espalda, cuello y hombros. Si no se atiende, también podría afectar a su capacidad de rendir en el trabajo y a su calidad de vida en general. Técnicas sencillas como Pause Well pueden ayudar a aliviar el dolor y otros síntomas al liberar la tensión y aumentar la fuerza y la flexibilidad musculares.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Ejercicio %1 de %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Vídeo: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
</context>
</TS>
