<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DeviceProtocol</name>
    <message>
        <source>Device firmware too old. Please install version 1.1.3 or newer and reconnect.</source>
        <translation>Il firmware del dispositivo è troppo vecchio. Installi la versione 1.1.3 o successiva e ricolleghi il dispositivo.</translation>
    </message>
    <message>
        <source>Profile-set length could not be read.</source>
        <translation>Impossibile leggere la lunghezza del set di profili.</translation>
    </message>
    <message>
        <source>Profile-set data could not be read.</source>
        <translation>Impossibile leggere i dati del set di profili.</translation>
    </message>
    <message>
        <source>End token &quot;*END&quot; could not be read.</source>
        <translation>Impossibile leggere il marcatore finale «*END».</translation>
    </message>
    <message>
        <source>Profile set could not be parsed.</source>
        <translation>Impossibile interpretare il set di profili.</translation>
    </message>
    <message>
        <source>Invalid profile-set length: %1</source>
        <translation>Lunghezza del set di profili non valida: %1</translation>
    </message>
    <message>
        <source>Unexpected end token (expected &quot;*END&quot;).</source>
        <translation>Marcatore finale inatteso (previsto «*END»).</translation>
    </message>
    <message>
        <source>The profile-set image is empty.</source>
        <translation>L&apos;immagine del set di profili è vuota.</translation>
    </message>
    <message>
        <source>The profile set is too large for the device (%1 bytes, at most %2). Remove profiles or shorten key sequences, then save again.</source>
        <translation>Il set di profili è troppo grande per il dispositivo (%1 byte, al massimo %2). Rimuova alcuni profili o accorci le sequenze di tasti, poi salvi di nuovo.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>[OEM KeyCode: %1]</source>
        <translation>[Codice tasto OEM: %1]</translation>
    </message>
    <message>
        <source>[NumPad Op: %1]</source>
        <translation>[Operatore del tastierino numerico: %1]</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Device is restarting.</source>
        <translation>Il dispositivo si sta riavviando.</translation>
    </message>
    <message>
        <source>Device restarted and reconnected on %1</source>
        <translation>Dispositivo riavviato e ricollegato su %1</translation>
    </message>
    <message>
        <source>Restart ok, reconnect failed: %1</source>
        <translation>Riavvio riuscito, ricollegamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Factory reset.</source>
        <translation>Ripristino delle impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Factory reset completed, reconnected on %1</source>
        <translation>Ripristino di fabbrica completato, ricollegato su %1</translation>
    </message>
    <message>
        <source>Factory reset ok, reconnect failed: %1</source>
        <translation>Ripristino di fabbrica riuscito, ricollegamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Flashing tool (mcumgr-client) not found. Please copy it into the &quot;fwupdate&quot; folder.</source>
        <translation>Strumento di flash (mcumgr-client) non trovato. Lo copi nella cartella «fwupdate».</translation>
    </message>
    <message>
        <source>Flashing tool not found: %1</source>
        <translation>Strumento di flash non trovato: %1</translation>
    </message>
    <message>
        <source>Flashing tool %1 cannot be run: it is not executable. Make it executable (chmod +x) or copy it again.</source>
        <translation>Impossibile avviare lo strumento di flash %1: non è eseguibile. Lo renda eseguibile (chmod +x) o lo copi di nuovo.</translation>
    </message>
    <message>
        <source>Flashing tool is not executable: %1</source>
        <translation>Lo strumento di flash non è eseguibile: %1</translation>
    </message>
    <message>
        <source>No firmware package given.</source>
        <translation>Nessun pacchetto firmware indicato.</translation>
    </message>
    <message>
        <source>No *.bin file found in the package.</source>
        <translation>Nessun file *.bin trovato nel pacchetto.</translation>
    </message>
    <message>
        <source>Manifest version: %1</source>
        <translation>Versione del manifest: %1</translation>
    </message>
    <message>
        <source>Firmware image not found: %1</source>
        <translation>Immagine del firmware non trovata: %1</translation>
    </message>
    <message>
        <source>Bootloader port not found. Please set the device to MCUboot mode manually.</source>
        <translation>Porta del bootloader non trovata. Imposti manualmente il dispositivo in modalità MCUboot.</translation>
    </message>
    <message>
        <source>No bootloader COM port found (VID %1 / PID %2).</source>
        <translation>Nessuna porta COM del bootloader trovata (VID %1 / PID %2).</translation>
    </message>
    <message>
        <source>ZIP unpacked – upload started…</source>
        <translation>ZIP estratto – caricamento avviato…</translation>
    </message>
    <message>
        <source>Upload started…</source>
        <translation>Caricamento avviato…</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the upload within %1 s and was stopped.</source>
        <translation>Lo strumento di flash mcumgr-client non ha completato il caricamento entro %1 s ed è stato interrotto.</translation>
    </message>
    <message>
        <source>Upload failed (exit code %1). Please check the log.</source>
        <translation>Caricamento non riuscito (codice di uscita %1). Controlli il registro.</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the reset within %1 s and was stopped.</source>
        <translation>Lo strumento di flash mcumgr-client non ha completato il riavvio entro %1 s ed è stato interrotto.</translation>
    </message>
    <message>
        <source>Upload completed and device has been reset.</source>
        <translation>Caricamento completato, il dispositivo è stato riavviato.</translation>
    </message>
    <message>
        <source>The adapter did not come back as the application after the update.</source>
        <translation>Dopo l&apos;aggiornamento l&apos;adattatore non è tornato in modalità applicazione.</translation>
    </message>
    <message>
        <source>Reconnect failed: %1</source>
        <translation>Ricollegamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Reconnect failed: the adapter on %1 does not answer.</source>
        <translation>Ricollegamento non riuscito: l&apos;adattatore su %1 non risponde.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2.</source>
        <translation>Ricollegato su %1: firmware %2.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2, before %3.</source>
        <translation>Ricollegato su %1: firmware %2, prima %3.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not a ZIP file</source>
        <translation>non è un file ZIP</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>l&apos;archivio è danneggiato</translation>
    </message>
    <message>
        <source>the compression method is not supported</source>
        <translation>il metodo di compressione non è supportato</translation>
    </message>
    <message>
        <source>encrypted entries are not supported</source>
        <translation>le voci cifrate non sono supportate</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>entry larger than stated: %1</source>
        <translation>voce più grande di quanto indicato: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>the package unpacks to more than %1</source>
        <translation>il pacchetto estratto supera %1</translation>
    </message>
    <message>
        <source>entry outside the target folder: %1</source>
        <translation>voce al di fuori della cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>symbolic links are not allowed in the package: %1</source>
        <translation>i collegamenti simbolici non sono consentiti nel pacchetto: %1</translation>
    </message>
    <message>
        <source>Could not unpack the ZIP file: %1</source>
        <translation>Impossibile estrarre il file ZIP: %1</translation>
    </message>
    <message>
        <source>the manifest names a file outside the package: %1</source>
        <translation>il manifest indica un file al di fuori del pacchetto: %1</translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>È già in corso un aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annullato. %1</translation>
    </message>
    <message>
        <source>port %1 could not be opened</source>
        <translation>impossibile aprire la porta %1</translation>
    </message>
    <message>
        <source>The adapter runs its application on %1.</source>
        <translation>L&apos;adattatore esegue la sua applicazione su %1.</translation>
    </message>
    <message>
        <source>The adapter is in its bootloader on %1: start the firmware update again, it finds the bootloader by itself.</source>
        <translation>L&apos;adattatore è nel bootloader su %1: avvii di nuovo l&apos;aggiornamento del firmware, che troverà il bootloader da solo.</translation>
    </message>
    <message>
        <source>The adapter is not to be found: unplug it and plug it in again.</source>
        <translation>L&apos;adattatore non si trova: lo scolleghi e lo ricolleghi.</translation>
    </message>
    <message>
        <source>The adapter did not restart: no port is known.</source>
        <translation>L&apos;adattatore non si è riavviato: nessuna porta nota.</translation>
    </message>
    <message>
        <source>The adapter did not restart: it went away and has not come back. %1</source>
        <translation>L&apos;adattatore non si è riavviato: si è scollegato e non è tornato. %1</translation>
    </message>
    <message>
        <source>The adapter did not restart: its port %1 did not go away.</source>
        <translation>L&apos;adattatore non si è riavviato: la sua porta %1 non è scomparsa.</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>VNC2 Firmware Update</source>
        <translation>Aggiornamento del firmware VNC2</translation>
    </message>
    <message>
        <source>%1 is not executable: %2</source>
        <translation>Impossibile eseguire %1: %2</translation>
    </message>
    <message>
        <source>%1 is not executable</source>
        <translation>impossibile eseguire %1</translation>
    </message>
    <message>
        <source>%1 not found: %2</source>
        <translation>Impossibile trovare %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>Flashing tool</source>
        <translation>lo strumento di flash</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>il file ROM</translation>
    </message>
    <message>
        <source>Bridge enabled – flashing starts…</source>
        <translation>Bridge attivato – avvio del flash…</translation>
    </message>
    <message>
        <source>The flashing tool USBH_Flasher did not finish within %1 s and was stopped.</source>
        <translation>Lo strumento di flash USBH_Flasher non ha terminato entro %1 s ed è stato interrotto.</translation>
    </message>
    <message>
        <source>VNC2 update failed (exit code %1).</source>
        <translation>Aggiornamento VNC2 non riuscito (codice di uscita %1).</translation>
    </message>
    <message>
        <source>Update completed successfully.</source>
        <translation>Aggiornamento completato correttamente.</translation>
    </message>
    <message>
        <source>Could not reopen the port: %1</source>
        <translation>Impossibile riaprire la porta: %1</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Connessione seriale</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>The serial port is not known.</source>
        <translation>La porta seriale non è nota.</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Pagina %1 / %2</translation>
    </message>
    <message>
        <source>Veltra MX Profiles</source>
        <translation>Profili Veltra MX</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Impossibile completare il documento PDF.</translation>
    </message>
    <message>
        <source>There are no profiles.</source>
        <translation>Non ci sono profili.</translation>
    </message>
</context>
<context>
    <name>ProfileSetList</name>
    <message>
        <source>Profile set %1</source>
        <translation>Set di profili %1</translation>
    </message>
</context>
<context>
    <name>SerialPortHelper</name>
    <message>
        <source>no serial port selected</source>
        <translation>nessuna porta seriale selezionata</translation>
    </message>
    <message>
        <source>no permission to open %1: add your user to the dialout group (then log in again), or install the udev rule data/udev/70-veltramx.rules (see README, &quot;Serial port permission&quot;)</source>
        <translation>nessuna autorizzazione ad aprire %1: aggiunga il suo utente al gruppo dialout (poi acceda di nuovo) oppure installi la regola udev data/udev/70-veltramx.rules (vedere il README, «Serial port permission»)</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter connected?</source>
        <translation>%1 non esiste: l&apos;adattatore è collegato?</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 è in uso da un altro programma</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>SwitchTexts</name>
    <message>
        <source>Button %1 %2</source>
        <translation>Pulsante %1 %2</translation>
    </message>
    <message>
        <source>Switch %1: %2</source>
        <translation>Sensore %1: %2</translation>
    </message>
</context>
<context>
    <name>TProfileSetWrite</name>
    <message>
        <source>the adapter is not connected</source>
        <translation>l&apos;adattatore non è collegato</translation>
    </message>
    <message>
        <source>the adapter does not answer; unplug it and plug it in again</source>
        <translation>l&apos;adattatore non risponde; lo scolleghi e lo ricolleghi</translation>
    </message>
    <message>
        <source>the adapter takes no data</source>
        <translation>l&apos;adattatore non accetta dati</translation>
    </message>
    <message>
        <source>no answer to the read-back</source>
        <translation>nessuna risposta alla rilettura</translation>
    </message>
    <message>
        <source>the adapter holds no profile set</source>
        <translation>l&apos;adattatore non contiene alcun set di profili</translation>
    </message>
    <message>
        <source>the adapter holds a different profile set</source>
        <translation>l&apos;adattatore contiene un altro set di profili</translation>
    </message>
    <message>
        <source>written, read back and verified</source>
        <translation>scritto, riletto e verificato</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>non è stato inviato nulla</translation>
    </message>
    <message>
        <source>the set was sent but could not be read back: the adapter probably holds the new set</source>
        <translation>il set è stato inviato ma non è stato possibile rileggerlo: probabilmente l&apos;adattatore contiene il nuovo set</translation>
    </message>
    <message>
        <source>the write was cut short: unplug the adapter and plug it in again before the next try</source>
        <translation>la scrittura è stata interrotta: scolleghi e ricolleghi l&apos;adattatore prima del prossimo tentativo</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>verifica non riuscita</translation>
    </message>
</context>
<context>
    <name>TextCatalogue</name>
    <message>
        <source>Connected to Veltra MX</source>
        <comment>txNotifyConnected</comment>
        <translation>Connesso al Veltra MX</translation>
    </message>
    <message>
        <source>Disconnected from Veltra MX!</source>
        <comment>txNotifyDisconnected</comment>
        <translation>Disconnesso dal Veltra MX!</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>txSummarySequence</comment>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>→ Next Profile</source>
        <comment>txSummaryNextProfile</comment>
        <translation>→ Profilo successivo</translation>
    </message>
    <message>
        <source>→ Previous Profile</source>
        <comment>txSummaryPreviousProfile</comment>
        <translation>→ Profilo precedente</translation>
    </message>
    <message>
        <source>→ (Invalid Profile)</source>
        <comment>txSummaryInvalidProfile</comment>
        <translation>→ (Profilo non valido)</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>txSummaryProfile</comment>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>txTypeUnknown</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txTypeNone</comment>
        <translation>Nessuna azione</translation>
    </message>
    <message>
        <source>Key Combi</source>
        <comment>txTypeKeyCombi</comment>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Key Sequence</source>
        <comment>txTypeKeySequence</comment>
        <translation>Sequenza di tasti</translation>
    </message>
    <message>
        <source>Mouse Move</source>
        <comment>txTypeMouseMove</comment>
        <translation>Movimento del mouse</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <comment>txTypeMouseButton</comment>
        <translation>Pulsante del mouse</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <comment>txTypeMouseWheel</comment>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Gamepad Move</source>
        <comment>txTypeGamepadMove</comment>
        <translation>Movimento del gamepad</translation>
    </message>
    <message>
        <source>Gamepad Button</source>
        <comment>txTypeGamepadButton</comment>
        <translation>Pulsante del gamepad</translation>
    </message>
    <message>
        <source>Gamepad Hat Switch</source>
        <comment>txTypeGamepadHatSwitch</comment>
        <translation>Croce direzionale</translation>
    </message>
    <message>
        <source>Change Profile</source>
        <comment>txTypeChangeProfile</comment>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Tremor Filter</source>
        <comment>txTypeTremorFilter</comment>
        <translation>Filtro antitremore</translation>
    </message>
    <message>
        <source>Consumer Control</source>
        <comment>txTypeConsumerControl</comment>
        <translation>Tasto multimediale/sistema</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txDirLeft</comment>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txDirRight</comment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txDirUp</comment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txDirDown</comment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up-Right</source>
        <comment>txDirUpRight</comment>
        <translation>Su a destra</translation>
    </message>
    <message>
        <source>Down-Right</source>
        <comment>txDirDownRight</comment>
        <translation>Giù a destra</translation>
    </message>
    <message>
        <source>Down-Left</source>
        <comment>txDirDownLeft</comment>
        <translation>Giù a sinistra</translation>
    </message>
    <message>
        <source>Up-Left</source>
        <comment>txDirUpLeft</comment>
        <translation>Su a sinistra</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <comment>txWheelScrollUp</comment>
        <translation>Scorri verso l&apos;alto</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <comment>txWheelScrollDown</comment>
        <translation>Scorri verso il basso</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txBehaviorSingle</comment>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txBehaviorDouble</comment>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txBehaviorToggle</comment>
        <translation>Commutazione</translation>
    </message>
    <message>
        <source>Toggle filter</source>
        <comment>txTremorToggle</comment>
        <translation>Commuta il filtro</translation>
    </message>
    <message>
        <source>Increase filter</source>
        <comment>txTremorIncrease</comment>
        <translation>Aumenta il filtro</translation>
    </message>
    <message>
        <source>Decrease filter</source>
        <comment>txTremorDecrease</comment>
        <translation>Riduci il filtro</translation>
    </message>
    <message>
        <source>Enable filter</source>
        <comment>txTremorEnable</comment>
        <translation>Attiva il filtro</translation>
    </message>
    <message>
        <source>Disable filter</source>
        <comment>txTremorDisable</comment>
        <translation>Disattiva il filtro</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txMouseButtonLeft</comment>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txMouseButtonRight</comment>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txMouseButtonMiddle</comment>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Btn %d</source>
        <comment>txMouseButtonNumber</comment>
        <translation>Pulsante %d</translation>
    </message>
    <message>
        <source>Switch %d Settings</source>
        <comment>txEditorSwitchSettings</comment>
        <translation>Impostazioni del sensore %d</translation>
    </message>
    <message>
        <source>Perform action for switch %d on Veltra MX?</source>
        <comment>txEditorPerformAction</comment>
        <translation>Eseguire l&apos;azione del sensore %d sul Veltra MX?</translation>
    </message>
    <message>
        <source>Profile Action:</source>
        <comment>txEditorProfileAction</comment>
        <translation>Azione profilo:</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>txEditorProfileNext</comment>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>txEditorProfilePrevious</comment>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Specific</source>
        <comment>txEditorProfileSpecific</comment>
        <translation>Specifico</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <comment>txEditorBehavior</comment>
        <translation>Comportamento:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorBehaviorSingle</comment>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txEditorBehaviorDouble</comment>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorBehaviorToggle</comment>
        <translation>Commutazione</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txEditorButtonLeft</comment>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txEditorButtonRight</comment>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txEditorButtonMiddle</comment>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Button 1</source>
        <comment>txEditorButton1</comment>
        <translation>Pulsante 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <comment>txEditorButton2</comment>
        <translation>Pulsante 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <comment>txEditorButton3</comment>
        <translation>Pulsante 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <comment>txEditorButton4</comment>
        <translation>Pulsante 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <comment>txEditorButton5</comment>
        <translation>Pulsante 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <comment>txEditorButton6</comment>
        <translation>Pulsante 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <comment>txEditorButton7</comment>
        <translation>Pulsante 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <comment>txEditorButton8</comment>
        <translation>Pulsante 8</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>txEditorMode</comment>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorModeSingle</comment>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorModeToggle</comment>
        <translation>Commutazione</translation>
    </message>
    <message>
        <source>Key:</source>
        <comment>txEditorKey</comment>
        <translation>Tasto:</translation>
    </message>
    <message>
        <source>Key Sequence:</source>
        <comment>txEditorKeySequence</comment>
        <translation>Sequenza di tasti:</translation>
    </message>
    <message>
        <source>Button:</source>
        <comment>txEditorButton</comment>
        <translation>Pulsante:</translation>
    </message>
    <message>
        <source>Target Profile:</source>
        <comment>txEditorTargetProfile</comment>
        <translation>Profilo di destinazione:</translation>
    </message>
    <message>
        <source>Action:</source>
        <comment>txEditorAction</comment>
        <translation>Azione:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <comment>txEditorDirection</comment>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>txEditorCategory</comment>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Consumer Function</source>
        <comment>txEditorConsumerFunction</comment>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>txKeySpace</comment>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>txKeyEnter</comment>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>txKeyEsc</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>txKeyTab</comment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <comment>txKeyBackspace</comment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>txKeyInsert</comment>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>txKeyDelete</comment>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>txKeyHome</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <comment>txKeyEnd</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Page Up</source>
        <comment>txKeyPageUp</comment>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <comment>txKeyPageDown</comment>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txKeyLeft</comment>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txKeyRight</comment>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txKeyUp</comment>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txKeyDown</comment>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <comment>txKeyLeftWindows</comment>
        <translation>Windows sinistro</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <comment>txKeyRightWindows</comment>
        <translation>Windows destro</translation>
    </message>
    <message>
        <source>Applications</source>
        <comment>txKeyApplications</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <comment>txKeyLeftCtrl</comment>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <comment>txKeyRightCtrl</comment>
        <translation>Ctrl destro</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <comment>txKeyLeftShift</comment>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <comment>txKeyRightShift</comment>
        <translation>Maiusc destro</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <comment>txKeyLeftAlt</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <comment>txKeyRightAlt</comment>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Shift+</source>
        <comment>txKeyPrefixShift</comment>
        <translation>Maiusc+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <comment>txKeyPrefixCtrl</comment>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Alt+</source>
        <comment>txKeyPrefixAlt</comment>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Win+</source>
        <comment>txKeyPrefixWin</comment>
        <translation>Win+</translation>
    </message>
    <message>
        <source>Sends as mouse/keyboard via USB and Bluetooth.</source>
        <comment>txOutputStandardHint</comment>
        <translation>Invia come mouse e tastiera tramite USB e Bluetooth.</translation>
    </message>
    <message>
        <source>Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.</source>
        <comment>txOutputGamepadHint</comment>
        <translation>Invia come gamepad USB (ad es. per Xbox Adaptive Controller). In questa modalità il Bluetooth è disattivato.</translation>
    </message>
    <message>
        <source>Standard USB/BT</source>
        <comment>txOutputStandard</comment>
        <translation>USB/BT standard</translation>
    </message>
    <message>
        <source>Gamepad USB</source>
        <comment>txOutputGamepad</comment>
        <translation>Gamepad USB</translation>
    </message>
    <message>
        <source>Checking for new app version...</source>
        <comment>txUpdateCheckingApp</comment>
        <translation>Ricerca di una nuova versione del programma…</translation>
    </message>
    <message>
        <source>Checking for new firmware...</source>
        <comment>txUpdateCheckingFirmware</comment>
        <translation>Ricerca di un nuovo firmware…</translation>
    </message>
    <message>
        <source>New app version found. Downloading...</source>
        <comment>txUpdateAppFound</comment>
        <translation>Trovata una nuova versione del programma. Download in corso…</translation>
    </message>
    <message>
        <source>No new app version. Checking for new firmware...</source>
        <comment>txUpdateNoAppCheckingFirmware</comment>
        <translation>Nessuna nuova versione del programma. Ricerca di un nuovo firmware…</translation>
    </message>
    <message>
        <source>New firmware found. Downloading...</source>
        <comment>txUpdateFirmwareFound</comment>
        <translation>Trovato un nuovo firmware. Download in corso…</translation>
    </message>
    <message>
        <source>No new updates available.</source>
        <comment>txUpdateNoUpdates</comment>
        <translation>Nessun nuovo aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Download completed. Launching installer...</source>
        <comment>txUpdateLaunchingInstaller</comment>
        <translation>Download completato. Avvio del programma di installazione…</translation>
    </message>
    <message>
        <source>Firmware saved to:<byte value="xd"/>
%s</source>
        <comment>txUpdateFirmwareSaved</comment>
        <translation>Firmware salvato in:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Could not copy firmware to target folder: %s</source>
        <comment>txUpdateFirmwareCopyFailed</comment>
        <translation>Impossibile copiare il firmware nella cartella di destinazione: %s</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <comment>txUpdateDownloadFailed</comment>
        <translation>Download non riuscito: %s</translation>
    </message>
    <message>
        <source>HTTP %d during download.</source>
        <comment>txUpdateHttpStatus</comment>
        <translation>HTTP %d durante il download.</translation>
    </message>
    <message>
        <source>New app version available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskAppVersion</comment>
        <translation>Nuova versione del programma disponibile: %s<byte value="xd"/>
Scaricarla ora?</translation>
    </message>
    <message>
        <source>New app version available. Download now?</source>
        <comment>txUpdateAskApp</comment>
        <translation>Nuova versione del programma disponibile. Scaricarla ora?</translation>
    </message>
    <message>
        <source>New firmware available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskFirmwareVersion</comment>
        <translation>Nuovo firmware disponibile: %s<byte value="xd"/>
Scaricarlo ora?</translation>
    </message>
    <message>
        <source>New firmware available. Download now?</source>
        <comment>txUpdateAskFirmware</comment>
        <translation>Nuovo firmware disponibile. Scaricarlo ora?</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <comment>txReportSwitchConfiguration</comment>
        <translation>Configurazione dei sensori</translation>
    </message>
    <message>
        <source>Input functions</source>
        <comment>txReportInputFunctions</comment>
        <translation>Funzioni di input</translation>
    </message>
    <message>
        <source>USB enabled:</source>
        <comment>txReportUsbEnabled</comment>
        <translation>USB attivato:</translation>
    </message>
    <message>
        <source>Bluetooth enabled:</source>
        <comment>txReportBluetoothEnabledField</comment>
        <translation>Bluetooth attivato:</translation>
    </message>
    <message>
        <source>Tremor filter mouse movement:</source>
        <comment>txReportTremorMouseMovement</comment>
        <translation>Filtro antitremore, movimento del mouse:</translation>
    </message>
    <message>
        <source>Tremor filter mouse clicks:</source>
        <comment>txReportTremorMouseClicks</comment>
        <translation>Filtro antitremore, clic del mouse:</translation>
    </message>
    <message>
        <source>Tremor filter keyboard:</source>
        <comment>txReportTremorKeyboard</comment>
        <translation>Filtro antitremore, tastiera:</translation>
    </message>
    <message>
        <source>Mouse buttons disabled:</source>
        <comment>txReportMouseButtonsDisabled</comment>
        <translation>Pulsanti del mouse disattivati:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txReportButtonsNone</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txReportButtonLeft</comment>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txReportButtonRight</comment>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txReportButtonMiddle</comment>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Keyboard motion control enabled:</source>
        <comment>txReportMotionControlEnabled</comment>
        <translation>Controllo del movimento da tastiera attivato:</translation>
    </message>
    <message>
        <source>Keyboard motion control toggle:</source>
        <comment>txReportMotionControlToggle</comment>
        <translation>Controllo del movimento da tastiera in commutazione:</translation>
    </message>
    <message>
        <source>Keyboard motion control key:</source>
        <comment>txReportMotionControlKey</comment>
        <translation>Tasto del controllo del movimento da tastiera:</translation>
    </message>
    <message>
        <source>Keyboard joystick mode enabled:</source>
        <comment>txReportJoystickEnabled</comment>
        <translation>Modalità joystick da tastiera attivata:</translation>
    </message>
    <message>
        <source>Keyboard joystick toggle:</source>
        <comment>txReportJoystickToggle</comment>
        <translation>Joystick da tastiera in commutazione:</translation>
    </message>
    <message>
        <source>Keyboard joystick key:</source>
        <comment>txReportJoystickKey</comment>
        <translation>Tasto del joystick da tastiera:</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>txReportYes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>txReportNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>txReportSwitch</comment>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>txReportType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>txReportAction</comment>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>txReportParameter</comment>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>txReportOutput</comment>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Bluetooth enabled</source>
        <comment>txReportBluetoothEnabled</comment>
        <translation>Bluetooth attivato</translation>
    </message>
    <message>
        <source>Bluetooth device</source>
        <comment>txReportBluetoothDevice</comment>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Device type</source>
        <comment>txReportDeviceType</comment>
        <translation>Tipo di dispositivo</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Could not launch installer.</source>
        <translation>Impossibile avviare il programma di installazione.</translation>
    </message>
    <message>
        <source>%1 says nothing usable</source>
        <translation>%1 non restituisce nulla di utilizzabile</translation>
    </message>
    <message>
        <source>HTTP %1 while GET %2</source>
        <translation>HTTP %1 durante la richiesta di %2</translation>
    </message>
    <message>
        <source>Unusable file name in download address %1</source>
        <translation>Nome file non utilizzabile nell&apos;indirizzo di download %1</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Download timed out: no data for %1 seconds.</source>
        <translation>Timeout del download: nessun dato per %1 secondi.</translation>
    </message>
    <message>
        <source>Download refused: larger than %1 MiB.</source>
        <translation>Download rifiutato: più di %1 MiB.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>usage: veltramx [OPTION]

The Veltra MX Configurator finds a Veltra MX assistive input adapter on its USB serial
port, reads its profile set, lets you edit the profiles and writes them back. Profile
lists are saved and loaded as .profj files, with or without an adapter.
Only one configurator runs per user: starting it again brings the running window to
the front.

Options:
  -h, --help     print this help and exit
  --version      print the version and exit

Qt&apos;s own options are accepted as well, for example -platform NAME.
veltramx-cli does the same work from a shell or a script.
</source>
        <translation>uso: veltramx [OPZIONE]

Il Configuratore Veltra MX trova un adattatore di ingresso Veltra MX sulla sua porta seriale
USB, legge il suo set di profili, Le permette di modificare i profili e li riscrive.
Gli elenchi di profili vengono salvati e aperti come file .profj, con o senza adattatore.
Per ogni utente è in esecuzione un solo configuratore: avviandolo di nuovo, la finestra
aperta passa in primo piano.

Opzioni:
  -h, --help     mostra questa guida ed esce
  --version      mostra la versione ed esce

Sono accettate anche le opzioni di Qt, per esempio -platform NOME.
veltramx-cli svolge lo stesso lavoro da una shell o da uno script.
</translation>
    </message>
</context>
<context>
    <name>veltramx::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>veltramx::TConfiguratorShell</name>
    <message>
        <source>Save diagnostics log</source>
        <translation>Salva il registro diagnostico</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>Impossibile salvare il registro in %1.</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Stampa profili</translation>
    </message>
</context>
<context>
    <name>veltramx::TConnectionController</name>
    <message>
        <source>Error importing profile set: %1</source>
        <translation>Errore durante l&apos;importazione del set di profili: %1</translation>
    </message>
    <message>
        <source>no valid answer to the system information request</source>
        <translation>nessuna risposta valida alla richiesta di informazioni di sistema</translation>
    </message>
    <message>
        <source>Command &quot;*GETPROFSET&quot; could not be sent (multiple attempts).</source>
        <translation>Impossibile inviare il comando «*GETPROFSET» (più tentativi).</translation>
    </message>
    <message>
        <source>Start token &quot;*PROFSET&quot; was not found.</source>
        <translation>Marcatore iniziale «*PROFSET» non trovato.</translation>
    </message>
</context>
<context>
    <name>veltramx::TDevicePicture</name>
    <message>
        <source>Veltra MX</source>
        <translation>Veltra MX</translation>
    </message>
    <message>
        <source>The adapter with its eight switch sockets, its display and its front buttons. Activating a socket tries that switch on the adapter; activating a front button presses it on the adapter.</source>
        <translation>L&apos;adattatore con le sue otto prese per sensori, il display e i pulsanti frontali. Attivando una presa si prova quel sensore sull&apos;adattatore; attivando un pulsante frontale lo si preme sull&apos;adattatore.</translation>
    </message>
    <message>
        <source>Socket SW%1: try switch %1 on the Veltra MX</source>
        <translation>Presa SW%1: prova il sensore %1 sul Veltra MX</translation>
    </message>
    <message>
        <source>Asks first, then performs the action of switch %1 on the adapter with the selected profile.</source>
        <translation>Chiede prima conferma, poi esegue l&apos;azione del sensore %1 sull&apos;adattatore con il profilo selezionato.</translation>
    </message>
    <message>
        <source>Front button OK</source>
        <translation>Pulsante frontale OK</translation>
    </message>
    <message>
        <source>Front button Up</source>
        <translation>Pulsante frontale Su</translation>
    </message>
    <message>
        <source>Front button Down</source>
        <translation>Pulsante frontale Giù</translation>
    </message>
    <message>
        <source>Presses this button on the Veltra MX.</source>
        <translation>Preme questo pulsante sul Veltra MX.</translation>
    </message>
    <message>
        <source>The profile name on the adapter&apos;s display</source>
        <translation>Il nome del profilo sul display dell&apos;adattatore</translation>
    </message>
</context>
<context>
    <name>veltramx::TFormSplash</name>
    <message>
        <source>Every switch, your way.</source>
        <translation>Ogni sensore, a modo Suo.</translation>
    </message>
    <message>
        <source>Starting Veltra MX Configurator …</source>
        <translation>Avvio del Configuratore Veltra MX…</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputDevicesRow</name>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Disattivi per risparmiare energia</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB input</source>
        <translation>Ingresso USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth input</source>
        <translation>Ingresso Bluetooth</translation>
    </message>
    <message>
        <source>Input Functions</source>
        <translation>Funzioni di ingresso</translation>
    </message>
    <message>
        <source>Configure input functions</source>
        <translation>Configura le funzioni di ingresso</translation>
    </message>
    <message>
        <source>Input Devices (Mouse &amp; Keyboard)</source>
        <translation>Dispositivi di ingresso (mouse e tastiera)</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputPanel</name>
    <message>
        <source>Close the input settings (Escape)</source>
        <translation>Chiudi le impostazioni di ingresso (Esc)</translation>
    </message>
    <message>
        <source>Close input settings</source>
        <translation>Chiudi le impostazioni di ingresso</translation>
    </message>
    <message>
        <source>Input Configuration</source>
        <translation>Impostazioni ingressi</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtro antitremore</translation>
    </message>
    <message>
        <source>Enable Tremor Filter</source>
        <translation>Attiva il filtro antitremore</translation>
    </message>
    <message>
        <source>Mouse Tremor Filter:</source>
        <translation>Filtro antitremore mouse:</translation>
    </message>
    <message>
        <source>Mouse tremor filter</source>
        <translation>Filtro antitremore del mouse</translation>
    </message>
    <message>
        <source>Mouse Button Filter:</source>
        <translation>Filtro pulsanti mouse:</translation>
    </message>
    <message>
        <source>Mouse button filter</source>
        <translation>Filtro dei pulsanti del mouse</translation>
    </message>
    <message>
        <source>Keyboard Tremor Filter:</source>
        <translation>Filtro antitremore tastiera:</translation>
    </message>
    <message>
        <source>Keyboard tremor filter</source>
        <translation>Filtro antitremore della tastiera</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Pulsanti del mouse</translation>
    </message>
    <message>
        <source>Disable Mouse Buttons</source>
        <translation>Disattiva i pulsanti del mouse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Disable the left mouse button</source>
        <translation>Disattiva il pulsante sinistro del mouse</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Disable the middle mouse button</source>
        <translation>Disattiva il pulsante centrale del mouse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Disable the right mouse button</source>
        <translation>Disattiva il pulsante destro del mouse</translation>
    </message>
    <message>
        <source>Motion control</source>
        <translation>Controllo del movimento</translation>
    </message>
    <message>
        <source>Enable Motion Control</source>
        <translation>Controllo movimento</translation>
    </message>
    <message>
        <source>Motion control key</source>
        <translation>Tasto del controllo del movimento</translation>
    </message>
    <message>
        <source>Joystick mode</source>
        <translation>Modalità joystick</translation>
    </message>
    <message>
        <source>Enable Joystick Mode</source>
        <translation>Attiva la modalità joystick</translation>
    </message>
    <message>
        <source>Joystick mode key</source>
        <translation>Tasto della modalità joystick</translation>
    </message>
    <message>
        <source>0 switches this filter off, 10 filters most.</source>
        <translation>0 disattiva questo filtro, 10 filtra al massimo.</translation>
    </message>
    <message>
        <source>While key is pressed</source>
        <translation>Finché il tasto è premuto</translation>
    </message>
    <message>
        <source>Toggle on key press</source>
        <translation>Alterna alla pressione del tasto</translation>
    </message>
    <message>
        <source>Select Key:</source>
        <translation>Scegli il tasto:</translation>
    </message>
</context>
<context>
    <name>veltramx::TKeyCaptureEdit</name>
    <message>
        <source>Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations with the Super (Windows) key, cannot be captured here on this desktop (Wayland).</source>
        <translation>Le combinazioni che il desktop riserva a sé, come Alt+F4, Alt+Tab e quelle con il tasto Super (Windows), non possono essere acquisite qui su questo desktop (Wayland).</translation>
    </message>
    <message>
        <source>Press the key combination to capture it; every key is captured, Tab too. Ctrl+Tab moves on to the next control, Ctrl+Shift+Tab back.</source>
        <translation>Prema la combinazione di tasti per acquisirla; viene acquisito ogni tasto, anche Tab. Ctrl+Tab passa al controllo successivo, Ctrl+Maiusc+Tab torna indietro.</translation>
    </message>
</context>
<context>
    <name>veltramx::TMainform</name>
    <message>
        <source>Veltra MX Configurator</source>
        <translation>Configuratore Veltra MX</translation>
    </message>
    <message>
        <source>No Veltra MX connected</source>
        <translation>Nessun Veltra MX collegato</translation>
    </message>
    <message>
        <source>Room left in the profile name</source>
        <translation>Spazio rimasto nel nome del profilo</translation>
    </message>
    <message>
        <source>The current profile has been changed. Do you want to save the changes?</source>
        <translation>Il profilo attuale è stato modificato. Vuole salvare le modifiche?</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Scarta le modifiche</translation>
    </message>
    <message>
        <source>Save to Device: %1.</source>
        <translation>Invio al dispositivo: %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Saved to Veltra MX: read back and verified.</source>
        <translation>Salvato sul Veltra MX: riletto e verificato.</translation>
    </message>
    <message>
        <source>Characters left: %1</source>
        <translation>Caratteri rimasti: %1</translation>
    </message>
    <message>
        <source>No characters left: the Veltra MX shows %1 at most</source>
        <translation>Nessun carattere rimasto: il Veltra MX ne mostra al massimo %1</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved. Save them to the Veltra MX first?</source>
        <translation>L&apos;elenco dei profili contiene modifiche non salvate. Vuole salvarle prima sul Veltra MX?</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved, and no Veltra MX is connected. Save them to a file first?</source>
        <translation>L&apos;elenco dei profili contiene modifiche non salvate e nessun Veltra MX è collegato. Vuole salvarle prima in un file?</translation>
    </message>
    <message>
        <source>Save to Device</source>
        <translation>Invia al dispositivo</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>Salva in un file…</translation>
    </message>
    <message>
        <source>The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? Cancel keeps the changes without saving them.</source>
        <translation>Il Veltra MX è stato letto. I suoi profili sostituirebbero le modifiche non salvate dell&apos;elenco. Vuole invece salvare l&apos;elenco sul Veltra MX, oppure scartare le modifiche e mostrare i profili del Veltra MX? «Annulla» mantiene le modifiche senza salvarle.</translation>
    </message>
    <message>
        <source>No Veltra MX is connected. The profiles were not saved to the device.</source>
        <translation>Nessun Veltra MX è collegato. I profili non sono stati salvati sul dispositivo.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Eliminare il profilo «%1»?</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? These switches change to it and will then do nothing: %2.</source>
        <translation>Eliminare il profilo «%1»? Questi sensori passano a esso e poi non faranno più nulla: %2.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Settings of the selected switch or of the inputs</source>
        <translation>Impostazioni del sensore selezionato o degli ingressi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the switch configuration</source>
        <translation>Copia la configurazione del sensore</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Profiles to file</source>
        <translation>Salva i profili in un file</translation>
    </message>
    <message>
        <source>Save profiles to a file</source>
        <translation>Salva i profili in un file</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Load profiles from file</source>
        <translation>Carica i profili da un file</translation>
    </message>
    <message>
        <source>Load profiles from a file</source>
        <translation>Carica i profili da un file</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Stampa profili</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Stampa la configurazione dei profili (PDF)</translation>
    </message>
    <message>
        <source>Print profiles (PDF report)</source>
        <translation>Stampa i profili (rapporto PDF)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info di sistema</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>Avanz.</translation>
    </message>
    <message>
        <source>Advanced functions (restart, factory reset, firmware update)</source>
        <translation>Funzioni avanzate (riavvio, ripristino di fabbrica, aggiornamento del firmware)</translation>
    </message>
    <message>
        <source>Advanced functions: restart, factory reset, firmware update</source>
        <translation>Funzioni avanzate: riavvio, ripristino di fabbrica, aggiornamento del firmware</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>High contrast colours</source>
        <translation>Colori ad alto contrasto</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Load from Device</source>
        <translation>Leggi dispositivo</translation>
    </message>
    <message>
        <source>Load profiles from device</source>
        <translation>Carica i profili dal dispositivo</translation>
    </message>
    <message>
        <source>Save profiles to device</source>
        <translation>Salva i profili sul dispositivo</translation>
    </message>
    <message>
        <source>Paste a switch configuration (not available)</source>
        <translation>Incolla una configurazione del sensore (non disponibile)</translation>
    </message>
    <message>
        <source>Serial port of the Veltra MX</source>
        <translation>Porta seriale del Veltra MX</translation>
    </message>
    <message>
        <source>Port of the Veltra MX</source>
        <translation>Porta del Veltra MX</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Nessuna porta</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>No profiles yet.

Connect a Veltra MX, or load a profile file.</source>
        <translation>Ancora nessun profilo.

Colleghi un Veltra MX o apra un file di profili.</translation>
    </message>
    <message>
        <source>Add new profile</source>
        <translation>Aggiungi un nuovo profilo</translation>
    </message>
    <message>
        <source>Delete selected profile</source>
        <translation>Elimina il profilo selezionato</translation>
    </message>
    <message>
        <source>Move profile up</source>
        <translation>Sposta il profilo in alto</translation>
    </message>
    <message>
        <source>Move profile down</source>
        <translation>Sposta il profilo in basso</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nome del profilo:</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>The adapter&apos;s display cannot show %1</source>
        <translation>Il display dell&apos;adattatore non può mostrare %1</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Veltra MX and its switches</source>
        <translation>Il Veltra MX e i suoi sensori</translation>
    </message>
    <message>
        <source>Switch Motion:</source>
        <translation>Movimento con sensore:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Switch motion speed</source>
        <translation>Velocità del movimento con sensore</translation>
    </message>
    <message>
        <source>How fast the pointer moves</source>
        <translation>Quanto velocemente si muove il puntatore</translation>
    </message>
    <message>
        <source>Accel</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Switch motion acceleration</source>
        <translation>Accelerazione del movimento con sensore</translation>
    </message>
    <message>
        <source>How smoothly the pointer speeds up (0 = off)</source>
        <translation>Quanto dolcemente accelera il puntatore (0 = disattivato)</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Controllo successivo o precedente</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Leave a key field (Tab is captured there as a key)</source>
        <translation>Uscire da un campo tasto (lì Tab viene acquisito come tasto)</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Maiusc+Tab</translation>
    </message>
    <message>
        <source>Press the focused button, switch socket or front button</source>
        <translation>Premere il pulsante, la presa del sensore o il pulsante frontale attivo</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>Choose in a list or field</source>
        <translation>Scegliere in un elenco o in un campo</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Freccia su, Freccia giù</translation>
    </message>
    <message>
        <source>Close the switch or input settings</source>
        <translation>Chiudere le impostazioni del sensore o degli ingressi</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Save the diagnostics log for a support request</source>
        <translation>Salvare il registro diagnostico per una richiesta di assistenza</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Maiusc+L</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language, keyboard layout and colours</source>
        <translation>Lingua, layout della tastiera e colori</translation>
    </message>
    <message>
        <source>Settings: language, keyboard layout and colours</source>
        <translation>Impostazioni: lingua, layout della tastiera e colori</translation>
    </message>
    <message>
        <source>Save profiles</source>
        <translation>Salva i profili</translation>
    </message>
    <message>
        <source>Load profiles</source>
        <translation>Apri i profili</translation>
    </message>
    <message>
        <source>Veltra MX profiles (*.profj)</source>
        <translation>Profili Veltra MX (*.profj)</translation>
    </message>
    <message>
        <source>Switch scanning</source>
        <translation>Scansione a sensori</translation>
    </message>
    <message>
        <source>Switch scanning on or off</source>
        <translation>Attiva o disattiva la scansione a sensori</translation>
    </message>
</context>
<context>
    <name>veltramx::TOutputRow</name>
    <message>
        <source>Output:</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>Standard (BT/USB)</source>
        <translation>Standard (BT/USB)</translation>
    </message>
    <message>
        <source>Gamepad (USB)</source>
        <translation>Gamepad (USB)</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Modalità di uscita</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Disattivi per risparmiare energia</translation>
    </message>
    <message>
        <source>Bluetooth host</source>
        <translation>Host Bluetooth</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Device 1</source>
        <translation>Dispositivo 1</translation>
    </message>
    <message>
        <source>Device 2</source>
        <translation>Dispositivo 2</translation>
    </message>
    <message>
        <source>Device 3</source>
        <translation>Dispositivo 3</translation>
    </message>
    <message>
        <source>Device 4</source>
        <translation>Dispositivo 4</translation>
    </message>
    <message>
        <source>Bluetooth host device</source>
        <translation>Dispositivo host Bluetooth</translation>
    </message>
</context>
<context>
    <name>veltramx::TProfileListEditor</name>
    <message>
        <source>%1: SW%2</source>
        <translation>%1: SW%2</translation>
    </message>
    <message>
        <source>%1: SW%2 (long press)</source>
        <translation>%1: SW%2 (pressione lunga)</translation>
    </message>
    <message>
        <source>The file %1 was not loaded: %2. The profile list is unchanged.</source>
        <translation>Il file %1 non è stato caricato: %2. L&apos;elenco dei profili è invariato.</translation>
    </message>
    <message>
        <source>There are no profiles to save.</source>
        <translation>Non ci sono profili da salvare.</translation>
    </message>
    <message>
        <source>The profiles are still being written to the Veltra MX. Try again when it is done.</source>
        <translation>I profili sono ancora in scrittura sul Veltra MX. Riprovi al termine.</translation>
    </message>
</context>
<context>
    <name>veltramx::TSettingsWindow</name>
    <message>
        <source>German (Germany)</source>
        <translation>Tedesco (Germania)</translation>
    </message>
    <message>
        <source>English (United Kingdom)</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglese (Stati Uniti)</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francese (Francia)</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Spagnolo (Spagna)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiano (Italia)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language of the window</source>
        <translation>Lingua della finestra</translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Come il desktop (%1)</translation>
    </message>
    <message>
        <source>Keyboard layout of the computer the Veltra MX is plugged into</source>
        <translation>Layout della tastiera del computer a cui è collegato il Veltra MX</translation>
    </message>
    <message>
        <source>The Veltra MX sends keys, not letters: the computer it is plugged into turns them into letters by its own keyboard layout. Choose that layout here, so that the key names and typed texts shown here are what that computer will type.</source>
        <translation>Il Veltra MX invia tasti, non lettere: il computer a cui è collegato li trasforma in lettere secondo il proprio layout della tastiera. Scelga qui quel layout, così i nomi dei tasti e i testi mostrati qui corrisponderanno a ciò che quel computer scriverà.</translation>
    </message>
    <message>
        <source>Keyboard layout of the target computer</source>
        <translation>Layout della tastiera del computer di destinazione</translation>
    </message>
    <message>
        <source>As the language of the window</source>
        <translation>Come la lingua della finestra</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>veltramx::TShortcutHelpWindow</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Everything in the window can be reached with the keyboard.</source>
        <translation>Tutto nella finestra è raggiungibile con la tastiera.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>veltramx::TSpinBox</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuisci: %1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumenta: %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TSwitchPanel</name>
    <message>
        <source>Close the switch settings (Escape)</source>
        <translation>Chiudi le impostazioni del sensore (Esc)</translation>
    </message>
    <message>
        <source>Close switch settings</source>
        <translation>Chiudi le impostazioni del sensore</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <translation>Impostazioni sensore</translation>
    </message>
    <message>
        <source>Activation:</source>
        <translation>Attivazione:</translation>
    </message>
    <message>
        <source>Short press</source>
        <translation>Pressione breve</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pressione lunga</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Switch %1 type</source>
        <translation>Tipo del sensore %1</translation>
    </message>
    <message>
        <source>Key combination of switch %1</source>
        <translation>Combinazione di tasti del sensore %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TformSysInfo</name>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Profile storage in use</source>
        <translation>Memoria dei profili in uso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Update Veltra MX available</source>
        <translation>Aggiornamento del Veltra MX disponibile</translation>
    </message>
    <message>
        <source>Profile storage</source>
        <translation>Memoria dei profili</translation>
    </message>
    <message>
        <source>Main System</source>
        <translation>Sistema principale</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Build type</source>
        <translation>Tipo di build</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Data di build</translation>
    </message>
    <message>
        <source>Profile format</source>
        <translation>Formato del profilo</translation>
    </message>
    <message>
        <source>USB Host Subsystem</source>
        <translation>Sottosistema host USB</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>FW version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Storage error %1</source>
        <translation>Errore di memoria %1</translation>
    </message>
    <message>
        <source>Storage info n/a</source>
        <translation>Info memoria non disponibile</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSetupWizard</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Profile set</source>
        <translation>Set di profili</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configurazione del dispositivo</translation>
    </message>
    <message>
        <source>Device reports no profile set. Select language and load a factory profile set.</source>
        <translation>Il dispositivo non segnala alcun set di profili. Scelga la lingua e carichi un set di profili di fabbrica.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Factory profile (device)</source>
        <translation>Profilo di fabbrica (dispositivo)</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSpecial</name>
    <message>
        <source>Progress of the update</source>
        <translation>Avanzamento dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>Funzioni avanzate</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Stampa profili</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Stampa la configurazione dei profili (PDF)</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Riavvia il dispositivo</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Update USBH</source>
        <translation>Aggiorna USBH</translation>
    </message>
    <message>
        <source>Choose firmware file (ZIP or BIN)</source>
        <translation>Scegli il file del firmware (ZIP o BIN)</translation>
    </message>
    <message>
        <source>Firmware package (*.zip);;Binary image (*.bin);;All files (*)</source>
        <translation>Pacchetto firmware (*.zip);;Immagine binaria (*.bin);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Reset the device to its factory settings?
All profiles on the device will be replaced.</source>
        <translation>Ripristinare le impostazioni di fabbrica del dispositivo?
Tutti i profili del dispositivo verranno sostituiti.</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmWebUpdate</name>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento del download</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::Items</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation>%1 (ora %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TCharacterBoard</name>
    <message>
        <source>Character board</source>
        <translation>Tastiera dei caratteri</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettera %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Cancella l&apos;ultimo carattere</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Capital letters on or off</source>
        <translation>Maiuscole sì o no</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Space, delete, done</source>
        <translation>Spazio, cancella, fatto</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Sign %1</source>
        <translation>Segno %1</translation>
    </message>
    <message>
        <source>Punctuation and signs</source>
        <translation>Punteggiatura e segni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added here.</source>
        <translation>«%1» non può essere aggiunto qui.</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TKeyBoard</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>AltGr</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Key board</source>
        <translation>Tastiera dei tasti</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Tasti modificatori</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Character keys</source>
        <translation>Tasti dei caratteri</translation>
    </message>
    <message>
        <source>Named keys</source>
        <translation>Tasti con nome</translation>
    </message>
    <message>
        <source>Clear, done</source>
        <translation>Svuota, fatto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear the key combination</source>
        <translation>Svuota la combinazione di tasti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanBoard</name>
    <message>
        <source>Chosen so far</source>
        <translation>Scelto finora</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanSettingsPanel</name>
    <message>
        <source>Switch scanning</source>
        <translation>Scansione a sensori</translation>
    </message>
    <message>
        <source>The highlight walks through the window and the user&apos;s switches move it and select</source>
        <translation>La cornice percorre la finestra; i sensori dell&apos;utente la spostano e selezionano</translation>
    </message>
    <message>
        <source>Automatic: the highlight moves by itself, one switch selects</source>
        <translation>Automatica: la cornice avanza da sola, un sensore seleziona</translation>
    </message>
    <message>
        <source>Step: one switch moves the highlight, a second one selects</source>
        <translation>Passo passo: un sensore sposta la cornice, un secondo seleziona</translation>
    </message>
    <message>
        <source>Scanning mode</source>
        <translation>Modalità di scansione</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Time the highlight stays on each item</source>
        <translation>Tempo in cui la cornice resta su ogni elemento</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Key of the select switch</source>
        <translation>Tasto del sensore di selezione</translation>
    </message>
    <message>
        <source>Select switch:</source>
        <translation>Sensore di selezione:</translation>
    </message>
    <message>
        <source>Key of the move switch (step scanning)</source>
        <translation>Tasto del sensore di avanzamento (passo passo)</translation>
    </message>
    <message>
        <source>Move switch:</source>
        <translation>Sensore di avanzamento:</translation>
    </message>
    <message>
        <source>Short sound on each step</source>
        <translation>Suono breve a ogni passo</translation>
    </message>
    <message>
        <source>The select and the move switch need different keys; the change was not made.</source>
        <translation>I sensori di selezione e di avanzamento richiedono tasti diversi; la modifica non è stata fatta.</translation>
    </message>
</context>
</TS>
