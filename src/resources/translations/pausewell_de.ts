<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <source>Pause WELL keeps no settings, writes no files and has no network traffic of its own. It starts at login; launching it again while it runs brings back its window instead of starting a second copy.</source>
        <translation>Pause WELL speichert keine Einstellungen, schreibt keine Dateien und erzeugt keinen eigenen Netzwerkverkehr. Es startet bei der Anmeldung; ein erneuter Aufruf, während es läuft, holt sein Fenster zurück, statt eine zweite Kopie zu starten.</translation>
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
</TS>
