<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY is not set)</source>
        <translation>nessuno schermo su cui mostrare la finestra (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <translation>impossibile avviarsi: %1</translation>
    </message>
    <message>
        <source>cannot continue: %1</source>
        <translation>impossibile continuare: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando in eccesso “%1”</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opzione non valida -- “%1”</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione “%1” non riconosciuta</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’opzione “%1” non accetta argomenti</translation>
    </message>
    <message>
        <source>--autostart and --no-autostart cannot be used together</source>
        <translation>--autostart e --no-autostart non possono essere usate insieme</translation>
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
        <translation>Uso: pausewell [OPZIONE]
Avvia Pause WELL, il promemoria orario per fare stretching: una piccola
finestra nell’angolo dello schermo che compare con un suono ora e poi ogni
ora, con una sequenza di sei esercizi di stretching da fare alla scrivania.
Se è già in esecuzione, riporta in vista la sua finestra.

      --no-autostart  non avvia più Pause WELL all’accesso di questo utente,
                        ed esce
      --autostart     lo avvia di nuovo all’accesso (annulla --no-autostart),
                        ed esce
      --help          mostra questo aiuto ed esce
      --version       mostra le informazioni sulla versione ed esce

Le opzioni di avvio automatico scrivono o rimuovono il file
$XDG_CONFIG_HOME/autostart/%1.desktop
di questo utente ($XDG_CONFIG_HOME è ~/.config se non è impostata); una copia
già in esecuzione resta com’è.

Stato di uscita: 0 se tutto va bene, 1 se il programma non è riuscito ad
avviarsi o non è stato possibile cambiare l’avvio automatico, 2 per una riga
di comando errata.

Pagina web: &lt;%2&gt;</translation>
    </message>
    <message>
        <source>License: MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza: MIT &lt;https://opensource.org/licenses/MIT&gt;.
Questo è software libero: chiunque è libero di modificarlo e redistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Try &apos;pausewell --help&apos; for more information.</source>
        <translation>Usare “pausewell --help” per maggiori informazioni.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will no longer start at login for this user: wrote %1</source>
        <translation>Pause WELL non si avvierà più all’accesso di questo utente: scritto %1</translation>
    </message>
    <message>
        <source>cannot find your configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an absolute path</source>
        <translation>impossibile trovare la tua cartella di configurazione: né XDG_CONFIG_HOME né HOME contengono un percorso assoluto</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was left in place; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 non è il file che scrive “pausewell --no-autostart”, quindi è stato lasciato al suo posto; potrebbe essere tuo: modificalo o rimuovilo tu stesso per scegliere se Pause WELL si avvia all’accesso</translation>
    </message>
    <message>
        <source>%1 is not the file &apos;pausewell --no-autostart&apos; writes, so it was not changed; it may be your own: edit or remove it yourself to choose whether Pause WELL starts at login</source>
        <translation>%1 non è il file che scrive “pausewell --no-autostart”, quindi non è stato modificato; potrebbe essere tuo: modificalo o rimuovilo tu stesso per scegliere se Pause WELL si avvia all’accesso</translation>
    </message>
    <message>
        <source>Pause WELL already starts at login for this user: there is no %1</source>
        <translation>Pause WELL si avvia già all’accesso di questo utente: %1 non esiste</translation>
    </message>
    <message>
        <source>Pause WELL already does not start at login for this user: %1 switches it off</source>
        <translation>Pause WELL già non si avvia all’accesso di questo utente: %1 lo disattiva</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>Pause WELL will start at login again for this user: removed %1</source>
        <translation>Pause WELL si avvierà di nuovo all’accesso di questo utente: rimosso %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>errore di scrittura: %1</translation>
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
        <source>It starts at login; launching it again while it runs brings back its window instead of starting a second copy. The command pausewell --no-autostart switches the start at login off for one user, on any desktop, and pausewell --autostart switches it on again.</source>
        <translation>Si avvia all’accesso; se lo si lancia di nuovo mentre è in esecuzione, riporta in vista la sua finestra invece di avviare una seconda copia. Il comando pausewell --no-autostart disattiva l’avvio all’accesso per un utente, su qualsiasi desktop, e pausewell --autostart lo riattiva.</translation>
    </message>
    <message>
        <source>Pause WELL keeps no settings and has no network traffic of its own. While it runs it holds a lock and a socket in the user&apos;s runtime folder. GStreamer, which plays its sound and video, keeps its plugin registry cache in ~/.cache/gstreamer-1.0/. The program writes a file of its own only when asked to: the per-user autostart entry in ~/.config/autostart/.</source>
        <translation>Pause WELL non conserva impostazioni e non genera traffico di rete proprio. Mentre è in esecuzione tiene un lock e un socket nella cartella di runtime dell’utente. GStreamer, che riproduce il suo audio e i suoi video, tiene la cache del registro dei plugin in ~/.cache/gstreamer-1.0/. Il programma scrive un file proprio solo quando gli viene chiesto: la voce di avvio automatico dell’utente in ~/.config/autostart/.</translation>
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
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Esercizio %1 di %2</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>Video: %1</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <translation>Esercizio %1 di %2: %3</translation>
    </message>
</context>
</TS>
