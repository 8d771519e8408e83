<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>Start nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>Fortfahren nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>zusätzlicher Operand „%1“</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nicht erkannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option „%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart und --no-autostart können nicht zusammen verwendet werden</translation>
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
        <translation>Aufruf: pausewell [OPTION]
Startet Pause WELL, die stündliche Erinnerung zum Dehnen: ein kleines Fenster
in der Bildschirmecke, das jetzt und danach jede Stunde mit einem Klang
erscheint, mit einer Folge von sechs Dehnübungen für den Schreibtisch. Läuft
das Programm bereits, wird sein Fenster wieder hervorgeholt.

      --no-autostart  Pause WELL für diesen Benutzer nicht mehr bei der
                        Anmeldung starten, dann beenden
      --autostart     wieder bei der Anmeldung starten (hebt --no-autostart
                        auf), dann beenden
      --help          diese Hilfe anzeigen und beenden
      --version       Versionsinformation anzeigen und beenden

Die Autostart-Optionen schreiben oder entfernen die Datei
$XDG_CONFIG_HOME/autostart/%1.desktop
dieses Benutzers ($XDG_CONFIG_HOME ist ~/.config, falls nicht gesetzt); ein
bereits laufendes Pause WELL bleibt davon unberührt.

Beendigungsstatus: 0 bei Erfolg, 1, wenn das Programm nicht starten oder die
Autostart-Einstellung nicht geändert werden konnte, 2 bei einer falschen
Befehlszeile.

Homepage: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Dies ist freie Software: Sie können sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>„pausewell --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL startet für diesen Benutzer nicht mehr bei der Anmeldung: %1 geschrieben</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>Ihr Konfigurationsordner ist nicht zu finden: weder XDG_CONFIG_HOME noch HOME ist auf einen absoluten Pfad gesetzt</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 ist nicht die Datei, die „pausewell --no-autostart“ schreibt, und bleibt daher, wo sie ist; vielleicht ist es Ihre eigene: Bearbeiten oder entfernen Sie sie selbst, um festzulegen, ob Pause WELL bei der Anmeldung startet</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 ist nicht die Datei, die „pausewell --no-autostart“ schreibt, und wurde daher nicht geändert; vielleicht ist es Ihre eigene: Bearbeiten oder entfernen Sie sie selbst, um festzulegen, ob Pause WELL bei der Anmeldung startet</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL startet für diesen Benutzer bereits bei der Anmeldung: %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL startet für diesen Benutzer bereits nicht bei der Anmeldung: %1 schaltet es ab</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL startet für diesen Benutzer wieder bei der Anmeldung: %1 entfernt</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Erinnerung an Dehnübungen</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Erinnert Sie jede Stunde daran, vom Schreibtisch aufzustehen und sich zu dehnen, mit kurzen Videos zum Mitmachen</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>Dehnen;Pause;Erinnerung;Übung;RSI;Haltung;Gesundheit;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Erinnert Sie jede Stunde daran, vom Schreibtisch aufzustehen und sich zu dehnen</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Nach dem Himmel greifen,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Mit geradem Rücken sitzen, beide Hände im Schoß. Einen Arm seitlich anheben, dann nach oben und über den Kopf strecken. Finger spreizen. Arm senken und auf der anderen Seite wiederholen.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Schulterheben,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Arme seitlich locker hängen lassen. Schultern langsam gerade nach oben ziehen, nach hinten rollen und dann in die Ausgangsstellung sinken lassen. Mehrmals wiederholen.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Fingerdehnung,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Fingerspitzen (nicht die Handflächen) aneinanderlegen und die Hände von Kinnhöhe auf Brusthöhe senken. Finger zum Körper hin drehen</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Handflächen drücken,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Handflächen aneinanderlegen und die Hände von Kinnhöhe auf Brusthöhe senken.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Flügel spreizen,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Hände hinter dem Kopf verschränken, Ellbogen nach hinten führen und einige Sekunden halten.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Handbeuger umgekehrt,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Ellbogen gebeugt, Finger zeigen nach oben: leichten Druck auf die Finger geben und dabei den Arm nach vorn ausstrecken. Seite wechseln.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Handgelenkstrecker,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Arm gerade nach vorn ausgestreckt, Finger zeigen zum Boden: mit leichtem Druck auf die Fingerknöchel das Handgelenk etwas weiter beugen.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Hände über die Augen,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Hände nach oben nehmen. Augen mit den Handflächen bedecken. Halten und bis 5 zählen, dann die Hände in die Ausgangsstellung zurückführen.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Hände über den Kopf,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Finger verschränken und die Arme über den Kopf strecken. Zur einen Seite neigen, dann zur anderen.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Kinn einziehen,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Aufrecht sitzen, ausatmen und einen Finger ans Kinn legen. Nacken entspannen und den Kopf nach hinten bewegen, sodass sich das Kinn einzieht.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Arme über den Kopf,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Arme über den Kopf heben, Handflächen aneinander. Leicht nach oben strecken. In die Ausgangsstellung zurückkehren.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Hände zum Boden,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Auf die vordere Sitzkante setzen. Nach vorn beugen und den Boden berühren. Sanft einatmen und den mittleren Rücken wölben. Wieder aufrecht hinsetzen.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Ellbogen- &amp;&amp; Fingerstreckung,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Ellbogen gebeugt, Arme parallel zum Boden, Finger zur Faust geballt. Arme nach vorn ausstrecken, dabei Finger spreizen und Handgelenke strecken. Mehrmals wiederholen.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Mittlerer Rücken,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Beide Arme gerade nach vorn ausstrecken, ein Handgelenk noch ein kleines Stück weiter vom Körper wegziehen. Rücken leicht wölben und tief einatmen.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Handbeugerdehnung,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Einen Arm gerade nach vorn ausstrecken, Handfläche nach vorn, Finger zeigen nach oben. Finger mit leichtem Druck zum Körper zurückziehen. Seite wechseln.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Rumpfdrehung,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Linke Hand auf das rechte Bein legen. Oberkörper nach rechts drehen und über die Schulter schauen. Zur Mitte zurückkehren und zur anderen Seite wiederholen.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Armdrehen im Stehen,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Arme seitlich ausstrecken, Handflächen nach unten. Arme langsam drehen, bis die Handflächen nach oben zeigen. Rücken leicht wölben und einige Sekunden halten.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Die Mediendatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>es fehlt: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>die GStreamer-Plugins, die diese Art von Datei dekodieren, sind nicht installiert (%1sie sind in gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad und gstreamer1.0-plugins-ugly enthalten)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>es ist kein abspielbarer Ton und kein abspielbares Video</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Stündliche Erinnerung zum Dehnen, mit einer kurzen angeleiteten Übungsfolge</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL erinnert Menschen, die den ganzen Tag am Computer sitzen, daran, eine Pause zu machen und sich zu dehnen. Es ist ein einzelnes kleines Fenster, das in der unteren rechten Ecke des Bildschirms über den anderen bleibt. Es erscheint mit einem Klang beim Start und danach jede Stunde.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Im Fenster können Sie eine Folge von sechs Dehnübungen für den Schreibtisch starten, zufällig aus siebzehn ausgewählt. Jede zeigt ihren Namen und ihre Anleitung und spielt 28 Sekunden lang ein kurzes Video der Bewegung. Sie können die Erinnerung auch bis zur nächsten Stunde beiseitelegen oder das Programm beenden. Bei der stündlichen Erinnerung startet die Übungsfolge von selbst.</translation>
    </message>
    <message>
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Es startet bei der Anmeldung; ein erneuter Aufruf, während es läuft, holt sein Fenster zurück, statt eine zweite Kopie zu starten. Der Befehl pausewell --no-autostart schaltet den Start bei der Anmeldung für einen Benutzer ab, auf jedem Desktop, und pausewell --autostart schaltet ihn wieder ein.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL speichert keine Einstellungen und erzeugt keinen eigenen Netzwerkverkehr. Während es läuft, hält es eine Sperre und einen Socket im Laufzeitordner des Benutzers. GStreamer, das seinen Ton und seine Videos abspielt, legt den Zwischenspeicher seiner Plugin-Registry in ~/.cache/gstreamer-1.0/ ab. Eigene Dateien schreibt das Programm nur auf Anfrage: den Autostart-Eintrag des Benutzers in ~/.config/autostart/.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Wer lange im Büro oder am Computer arbeitet, belastet Nacken-, Schulter- und Rückenmuskeln, was wiederum zu Verspannungen und Steifheit führen kann. Diese Verspannungen können Kopfschmerzen sowie Rücken-, Nacken- und Schulterschmerzen verursachen. Bleiben sie unbehandelt, können sie auch Ihre Leistungsfähigkeit bei der Arbeit und Ihre allgemeine Lebensqualität beeinträchtigen. Einfache Methoden wie Pause Well können helfen, Schmerzen und andere Beschwerden zu lindern, indem sie Verspannungen lösen und Muskelkraft und Beweglichkeit steigern.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Übung %1 von %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Video: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Übung %1 von %2: %3</translation>
    </message>
</context>
</TS>
