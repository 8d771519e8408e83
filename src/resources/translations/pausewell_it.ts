<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Stretch Reminder</source>
        <translation>Promemoria per lo stretching</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch, with short videos to follow</source>
        <translation>Ti ricorda ogni ora di alzarti dalla scrivania e fare stretching, con brevi video da seguire</translation>
    </message>
    <message>
        <source>stretch;break;reminder;exercise;RSI;posture;health;</source>
        <translation>stretching;pausa;promemoria;esercizio;RSI;postura;salute;</translation>
    </message>
    <message>
        <source>Reminds you every hour to get up from the desk and stretch</source>
        <translation>Ti ricorda ogni ora di alzarti dalla scrivania e fare stretching</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Reach for the Sky,</source>
        <translation>Verso il cielo,</translation>
    </message>
    <message>
        <source>Sit with a straight back with both hands in lap. Lift one arm out to the side, then reach up and over your head. Spread fingers. Lower arm and repeat on other side.</source>
        <translation>Seduti con la schiena dritta e le mani in grembo. Sollevare un braccio di lato, poi portarlo in alto sopra la testa. Aprire le dita. Abbassare il braccio e ripetere dall’altro lato.</translation>
    </message>
    <message>
        <source>Shoulder Shrug,</source>
        <translation>Alzata delle spalle,</translation>
    </message>
    <message>
        <source>Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them back, then drop them down to the starting position. Repeat several times.</source>
        <translation>Braccia rilassate lungo i fianchi. Sollevare lentamente le spalle dritte verso l’alto, ruotarle all’indietro, poi abbassarle nella posizione di partenza. Ripetere più volte.</translation>
    </message>
    <message>
        <source>Finger Stretch,</source>
        <translation>Allungamento delle dita,</translation>
    </message>
    <message>
        <source>With fingertips (but not palms) touching, lower your hands from chin level to chest level. Rotate fingers toward body</source>
        <translation>Con i polpastrelli a contatto (ma non i palmi), abbassare le mani dall’altezza del mento a quella del petto. Ruotare le dita verso il corpo</translation>
    </message>
    <message>
        <source>Palm Press,</source>
        <translation>Pressione dei palmi,</translation>
    </message>
    <message>
        <source>With palms touching, lower your hands from chin level to chest level.</source>
        <translation>Con i palmi a contatto, abbassare le mani dall’altezza del mento a quella del petto.</translation>
    </message>
    <message>
        <source>Wingspread,</source>
        <translation>Ali aperte,</translation>
    </message>
    <message>
        <source>With hands clasped behind head, move elbows backward and hold for a few seconds.</source>
        <translation>Con le mani intrecciate dietro la testa, portare i gomiti indietro e mantenere per qualche secondo.</translation>
    </message>
    <message>
        <source>Inverted Wrist Flexor Stretch,</source>
        <translation>Flessori del polso inverso,</translation>
    </message>
    <message>
        <source>With elbow bent and fingers pointing upward, apply mild pressure to fingers as you straighten your arm out in front of you. Switch sides.</source>
        <translation>Con il gomito piegato e le dita rivolte verso l’alto, esercitare una leggera pressione sulle dita mentre si distende il braccio davanti a sé. Cambiare lato.</translation>
    </message>
    <message>
        <source>Wrist Extensor,</source>
        <translation>Estensori del polso,</translation>
    </message>
    <message>
        <source>With arm straight out in front of you and fingers pointing to the ground, apply mild presure on knuckles bending the wrist slightly further.</source>
        <translation>Con il braccio teso davanti a sé e le dita rivolte verso il pavimento, esercitare una leggera pressione sulle nocche piegando il polso ancora un po’.</translation>
    </message>
    <message>
        <source>Hands Over Eyes,</source>
        <translation>Mani sugli occhi,</translation>
    </message>
    <message>
        <source>Start with hands up. Cover eyes with palms. Hold for a count of 5, then return hands to starting position.</source>
        <translation>Iniziare con le mani in alto. Coprire gli occhi con i palmi. Mantenere contando fino a 5, poi riportare le mani nella posizione di partenza.</translation>
    </message>
    <message>
        <source>Hands Overhead,</source>
        <translation>Mani sopra la testa,</translation>
    </message>
    <message>
        <source>Interlock fingers and extend over head. Lean to one side and then the other.</source>
        <translation>Intrecciare le dita e distendere le braccia sopra la testa. Piegarsi da un lato e poi dall’altro.</translation>
    </message>
    <message>
        <source>Chin Tuck,</source>
        <translation>Mento indietro,</translation>
    </message>
    <message>
        <source>Sit up, exhale, and place finger on chin. Relax your neck and move head back so chin tucks in.</source>
        <translation>Sedersi dritti, espirare e appoggiare un dito sul mento. Rilassare il collo e portare la testa indietro, in modo che il mento rientri.</translation>
    </message>
    <message>
        <source>Arms Overhead,</source>
        <translation>Braccia in alto,</translation>
    </message>
    <message>
        <source>Raise arms overhead, touching palms together. Reach slightly upwards. Return to starting position.</source>
        <translation>Sollevare le braccia sopra la testa, palmi uniti. Allungarsi leggermente verso l’alto. Tornare alla posizione di partenza.</translation>
    </message>
    <message>
        <source>Hands to Floor,</source>
        <translation>Mani a terra,</translation>
    </message>
    <message>
        <source>Sit towards the front of your seat. Lean forward and touch the floor. Gently inhale and arch your mid-back. Return to sitting position.</source>
        <translation>Sedersi sul bordo anteriore della sedia. Piegarsi in avanti e toccare il pavimento. Inspirare dolcemente e inarcare la parte centrale della schiena. Tornare seduti.</translation>
    </message>
    <message>
        <source>Elbow &amp;&amp; Finger Extension,</source>
        <translation>Gomiti &amp;&amp; dita in estensione,</translation>
    </message>
    <message>
        <source>Start with elbows bent, arms parallel to the floor, and fingers clenched. Straighten arms out in front of you, while spreading fingers and extending wrists. Repeat several times.</source>
        <translation>Iniziare con i gomiti piegati, le braccia parallele al pavimento e i pugni chiusi. Distendere le braccia in avanti aprendo le dita ed estendendo i polsi. Ripetere più volte.</translation>
    </message>
    <message>
        <source>Mid Back Stretch,</source>
        <translation>Allungamento dorsale,</translation>
    </message>
    <message>
        <source>With both arms straight out in front of you, pull one wrist away from yourself just a bit further. Arch your back slightly, and take a deep breath.</source>
        <translation>Con entrambe le braccia tese davanti a sé, tirare un polso ancora un po’ lontano da sé. Inarcare leggermente la schiena e fare un respiro profondo.</translation>
    </message>
    <message>
        <source>Wrist Flexor Stretch,</source>
        <translation>Flessori del polso,</translation>
    </message>
    <message>
        <source>With one arm straight out in front of you, palm facing out and fingers pointing up, pull fingers with mild presure back towards your body. Switch sides.</source>
        <translation>Con un braccio teso davanti a sé, palmo rivolto in avanti e dita verso l’alto, tirare le dita verso il corpo con una leggera pressione. Cambiare lato.</translation>
    </message>
    <message>
        <source>Trunk Twist,</source>
        <translation>Torsione del busto,</translation>
    </message>
    <message>
        <source>Place left hand on right leg. Twist torso to the right, looking over shoulder. Return to the center and repeat to the other side.</source>
        <translation>Appoggiare la mano sinistra sulla gamba destra. Ruotare il busto verso destra guardando oltre la spalla. Tornare al centro e ripetere dall’altro lato.</translation>
    </message>
    <message>
        <source>Standing Arm Rotation,</source>
        <translation>Rotazione braccia in piedi,</translation>
    </message>
    <message>
        <source>With arms out to your sides, palms facing down, slowly rotate arms so palms face upwards. Arch your back slightly, and hold for a few seconds.</source>
        <translation>Con le braccia aperte ai lati e i palmi verso il basso, ruotare lentamente le braccia finché i palmi sono rivolti verso l’alto. Inarcare leggermente la schiena e mantenere per qualche secondo.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Cannot open the media file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file multimediale «%1»: %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>missing: %1; </source>
        <translation>mancanti: %1;</translation>
    </message>
    <message>
        <source>the GStreamer plugins that decode this kind of file are not installed (%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)</source>
        <translation>i plugin di GStreamer che decodificano questo tipo di file non sono installati (%1si trovano in gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad e gstreamer1.0-plugins-ugly)</translation>
    </message>
    <message>
        <source>it is not a playable sound or video</source>
        <translation>non è un audio o un video riproducibile</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Hourly reminder to stretch, with a short guided routine</source>
        <translation>Promemoria orario per fare stretching, con una breve sequenza guidata</translation>
    </message>
    <message>
        <source>Pause WELL reminds people who sit at a computer all day to take a break and stretch. It is a single small window that stays on top of the others in the bottom-right corner of the screen. It comes up with a chime when it starts and every hour after that.</source>
        <translation>Pause WELL ricorda a chi sta seduto tutto il giorno al computer di fare una pausa e di allungarsi. È un’unica piccola finestra che resta sopra le altre nell’angolo in basso a destra dello schermo. Compare con un suono all’avvio e poi ogni ora.</translation>
    </message>
    <message>
        <source>From the window you can start a routine of six desk stretches drawn at random from seventeen. Each one shows its name and instructions and plays a short video of the movement for 28 seconds. You can also put the reminder away until the next hour, or exit. On the hourly reminder the routine starts by itself.</source>
        <translation>Dalla finestra puoi avviare una sequenza di sei esercizi di stretching alla scrivania, scelti a caso tra diciassette. Ognuno mostra il suo nome e le istruzioni e riproduce per 28 secondi un breve video del movimento. Puoi anche mettere da parte il promemoria fino all’ora successiva, oppure uscire. Al promemoria orario la sequenza parte da sola.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings, writes no files and has no network traffic of its own. It starts at login; launching it again while it runs brings back its window instead of starting a second copy.</source>
        <translation>Pause WELL non conserva impostazioni, non scrive file e non genera traffico di rete proprio. Si avvia all’accesso; se lo si lancia di nuovo mentre è in esecuzione, riporta in vista la sua finestra invece di avviare una seconda copia.</translation>
    </message>
</context>
<context>
    <name>PauseWELLMainForm</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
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
        <translation>Lavorare a lungo in ufficio o al computer può affaticare i muscoli del collo, delle spalle e della schiena, causando a sua volta tensione e rigidità. Questa tensione può provocare mal di testa e dolori a schiena, collo e spalle. Se trascurata, potrebbe anche compromettere la tua efficienza sul lavoro e la tua qualità di vita in generale. Tecniche semplici come Pause Well possono aiutare ad alleviare il dolore e altri sintomi, sciogliendo le tensioni e aumentando la forza e la flessibilità muscolare.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
