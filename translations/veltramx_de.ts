<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DeviceProtocol</name>
    <message>
        <source>Device firmware too old. Please install version 1.1.3 or newer and reconnect.</source>
        <translation>Die Firmware des Geräts ist zu alt. Bitte installieren Sie Version 1.1.3 oder neuer und verbinden Sie das Gerät erneut.</translation>
    </message>
    <message>
        <source>Profile-set length could not be read.</source>
        <translation>Die Länge des Profil-Sets konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Profile-set data could not be read.</source>
        <translation>Die Daten des Profil-Sets konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>End token &quot;*END&quot; could not be read.</source>
        <translation>Das Endzeichen „*END“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Profile set could not be parsed.</source>
        <translation>Das Profil-Set konnte nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Invalid profile-set length: %1</source>
        <translation>Ungültige Länge des Profil-Sets: %1</translation>
    </message>
    <message>
        <source>Unexpected end token (expected &quot;*END&quot;).</source>
        <translation>Unerwartetes Endzeichen (erwartet: „*END“).</translation>
    </message>
    <message>
        <source>The profile-set image is empty.</source>
        <translation>Leerer Profil-Set-Blob</translation>
    </message>
    <message>
        <source>The profile set is too large for the device (%1 bytes, at most %2). Remove profiles or shorten key sequences, then save again.</source>
        <translation>Das Profil-Set ist zu groß für das Gerät (%1 Bytes, höchstens %2). Entfernen Sie Profile oder kürzen Sie Tastenfolgen und speichern Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>[OEM KeyCode: %1]</source>
        <translation>[OEM-Tastencode: %1]</translation>
    </message>
    <message>
        <source>[NumPad Op: %1]</source>
        <translation>[Ziffernblock-Operator: %1]</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Device is restarting.</source>
        <translation>Das Gerät wird neu gestartet.</translation>
    </message>
    <message>
        <source>Device restarted and reconnected on %1</source>
        <translation>Gerät neu gestartet und wieder verbunden an %1</translation>
    </message>
    <message>
        <source>Restart ok, reconnect failed: %1</source>
        <translation>Neustart erfolgreich, erneutes Verbinden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Factory reset.</source>
        <translation>Das Gerät wird auf Werkseinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>Factory reset completed, reconnected on %1</source>
        <translation>Auf Werkseinstellungen zurückgesetzt, wieder verbunden an %1</translation>
    </message>
    <message>
        <source>Factory reset ok, reconnect failed: %1</source>
        <translation>Auf Werkseinstellungen zurückgesetzt, erneutes Verbinden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Flashing tool (mcumgr-client) not found. Please copy it into the &quot;fwupdate&quot; folder.</source>
        <translation>Flashing-Tool (mcumgr-client) nicht gefunden. Bitte kopieren Sie es in den Ordner „fwupdate“.</translation>
    </message>
    <message>
        <source>Flashing tool not found: %1</source>
        <translation>Flashing-Tool nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Flashing tool %1 cannot be run: it is not executable. Make it executable (chmod +x) or copy it again.</source>
        <translation>Das Flashing-Tool %1 kann nicht gestartet werden: Es ist nicht ausführbar. Machen Sie es ausführbar (chmod +x) oder kopieren Sie es erneut.</translation>
    </message>
    <message>
        <source>Flashing tool is not executable: %1</source>
        <translation>Flashing-Tool nicht ausführbar: %1</translation>
    </message>
    <message>
        <source>No firmware package given.</source>
        <translation>Kein Firmware-Paket angegeben.</translation>
    </message>
    <message>
        <source>No *.bin file found in the package.</source>
        <translation>Kein *.bin im Paket gefunden.</translation>
    </message>
    <message>
        <source>Manifest version: %1</source>
        <translation>Manifest-Version: %1</translation>
    </message>
    <message>
        <source>Firmware image not found: %1</source>
        <translation>Firmware-Image nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Bootloader port not found. Please set the device to MCUboot mode manually.</source>
        <translation>Bootloader-Port nicht gefunden. Bitte MCUboot manuell aktivieren.</translation>
    </message>
    <message>
        <source>No bootloader COM port found (VID %1 / PID %2).</source>
        <translation>Kein Bootloader-COM-Port gefunden (VID %1 / PID %2).</translation>
    </message>
    <message>
        <source>ZIP unpacked – upload started…</source>
        <translation>ZIP entpackt – Upload startet …</translation>
    </message>
    <message>
        <source>Upload started…</source>
        <translation>Upload startet …</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the upload within %1 s and was stopped.</source>
        <translation>Das Flashing-Tool mcumgr-client hat den Upload nicht innerhalb von %1 s beendet und wurde gestoppt.</translation>
    </message>
    <message>
        <source>Upload failed (exit code %1). Please check the log.</source>
        <translation>Upload fehlgeschlagen (Exitcode %1). Bitte prüfen Sie das Protokoll.</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the reset within %1 s and was stopped.</source>
        <translation>Das Flashing-Tool mcumgr-client hat den Neustart nicht innerhalb von %1 s beendet und wurde gestoppt.</translation>
    </message>
    <message>
        <source>Upload completed and device has been reset.</source>
        <translation>Upload abgeschlossen, das Gerät wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The adapter did not come back as the application after the update.</source>
        <translation>Der Adapter hat sich nach dem Update nicht wieder mit seiner Anwendung gemeldet.</translation>
    </message>
    <message>
        <source>Reconnect failed: %1</source>
        <translation>Erneutes Verbinden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Reconnect failed: the adapter on %1 does not answer.</source>
        <translation>Erneutes Verbinden fehlgeschlagen: Der Adapter an %1 antwortet nicht.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2.</source>
        <translation>Wieder verbunden an %1: Firmware %2.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2, before %3.</source>
        <translation>Wieder verbunden an %1: Firmware %2, vorher %3.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a ZIP file</source>
        <translation>keine ZIP-Datei</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>the compression method is not supported</source>
        <translation>Kompressionsverfahren wird nicht unterstützt</translation>
    </message>
    <message>
        <source>encrypted entries are not supported</source>
        <translation>verschlüsselte Einträge werden nicht unterstützt</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>entry larger than stated: %1</source>
        <translation>Eintrag größer als angegeben: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>the package unpacks to more than %1</source>
        <translation>Paket entpackt mehr als %1</translation>
    </message>
    <message>
        <source>entry outside the target folder: %1</source>
        <translation>Eintrag außerhalb des Zielordners: %1</translation>
    </message>
    <message>
        <source>symbolic links are not allowed in the package: %1</source>
        <translation>symbolische Links sind im Paket nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>Could not unpack the ZIP file: %1</source>
        <translation>Konnte ZIP nicht entpacken: %1</translation>
    </message>
    <message>
        <source>the manifest names a file outside the package: %1</source>
        <translation>Manifest verweist auf eine Datei außerhalb des Pakets: %1</translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Ein Firmware-Update läuft bereits.</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Abgebrochen. %1</translation>
    </message>
    <message>
        <source>port %1 could not be opened</source>
        <translation>Port %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The adapter runs its application on %1.</source>
        <translation>Der Adapter läuft mit seiner Anwendung an %1.</translation>
    </message>
    <message>
        <source>The adapter is in its bootloader on %1: start the firmware update again, it finds the bootloader by itself.</source>
        <translation>Der Adapter ist im Bootloader an %1: Starten Sie das Firmware-Update erneut, es findet den Bootloader selbst.</translation>
    </message>
    <message>
        <source>The adapter is not to be found: unplug it and plug it in again.</source>
        <translation>Der Adapter ist nicht zu finden: Ziehen Sie ihn ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>The adapter did not restart: no port is known.</source>
        <translation>Der Adapter wurde nicht neu gestartet: Es ist kein Port bekannt.</translation>
    </message>
    <message>
        <source>The adapter did not restart: it went away and has not come back. %1</source>
        <translation>Der Adapter wurde nicht neu gestartet: Er hat sich abgemeldet und ist nicht zurückgekommen. %1</translation>
    </message>
    <message>
        <source>The adapter did not restart: its port %1 did not go away.</source>
        <translation>Der Adapter wurde nicht neu gestartet: Sein Port %1 ist nicht verschwunden.</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>VNC2 Firmware Update</source>
        <translation>VNC2-Firmware-Update</translation>
    </message>
    <message>
        <source>%1 is not executable: %2</source>
        <translation>%1 nicht ausführbar: %2</translation>
    </message>
    <message>
        <source>%1 is not executable</source>
        <translation>%1 nicht ausführbar</translation>
    </message>
    <message>
        <source>%1 not found: %2</source>
        <translation>%1 nicht gefunden: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>Flashing tool</source>
        <translation>Flashing-Tool</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>ROM-Datei</translation>
    </message>
    <message>
        <source>Bridge enabled – flashing starts…</source>
        <translation>Bridge aktiviert – Flash-Vorgang startet …</translation>
    </message>
    <message>
        <source>The flashing tool USBH_Flasher did not finish within %1 s and was stopped.</source>
        <translation>Das Flashing-Tool USBH_Flasher wurde nicht innerhalb von %1 s fertig und wurde gestoppt.</translation>
    </message>
    <message>
        <source>VNC2 update failed (exit code %1).</source>
        <translation>VNC2-Update fehlgeschlagen (Exitcode %1).</translation>
    </message>
    <message>
        <source>Update completed successfully.</source>
        <translation>Update erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Could not reopen the port: %1</source>
        <translation>Konnte Port nicht wieder öffnen: %1</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Start fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>The serial port is not known.</source>
        <translation>COM-Port unbekannt.</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Seite %1 / %2</translation>
    </message>
    <message>
        <source>Veltra MX Profiles</source>
        <translation>Veltra MX-Profile</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Das PDF-Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Das PDF-Dokument konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>There are no profiles.</source>
        <translation>Keine Profile vorhanden.</translation>
    </message>
</context>
<context>
    <name>ProfileSetList</name>
    <message>
        <source>Profile set %1</source>
        <translation>Profil-Set %1</translation>
    </message>
</context>
<context>
    <name>SerialPortHelper</name>
    <message>
        <source>no serial port selected</source>
        <translation>kein serieller Port ausgewählt</translation>
    </message>
    <message>
        <source>no permission to open %1: add your user to the dialout group (then log in again), or install the udev rule data/udev/70-veltramx.rules (see README, &quot;Serial port permission&quot;)</source>
        <translation>keine Berechtigung, %1 zu öffnen: Fügen Sie Ihren Benutzer der Gruppe dialout hinzu (und melden Sie sich danach neu an) oder installieren Sie die udev-Regel data/udev/70-veltramx.rules (siehe README, „Serial port permission“)</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter connected?</source>
        <translation>%1 existiert nicht: Ist der Adapter angeschlossen?</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SwitchTexts</name>
    <message>
        <source>Button %1 %2</source>
        <translation>Taste %1 %2</translation>
    </message>
</context>
<context>
    <name>TProfileSetWrite</name>
    <message>
        <source>the adapter is not connected</source>
        <translation>der Adapter ist nicht verbunden</translation>
    </message>
    <message>
        <source>the adapter does not answer; unplug it and plug it in again</source>
        <translation>der Adapter antwortet nicht; ziehen Sie ihn ab und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <source>the adapter takes no data</source>
        <translation>der Adapter nimmt keine Daten an</translation>
    </message>
    <message>
        <source>no answer to the read-back</source>
        <translation>keine Antwort beim Zurücklesen</translation>
    </message>
    <message>
        <source>the adapter holds no profile set</source>
        <translation>der Adapter enthält kein Profil-Set</translation>
    </message>
    <message>
        <source>the adapter holds a different profile set</source>
        <translation>der Adapter enthält ein anderes Profil-Set</translation>
    </message>
    <message>
        <source>written, read back and verified</source>
        <translation>geschrieben, zurückgelesen und geprüft</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>the set was sent but could not be read back: the adapter probably holds the new set</source>
        <translation>das Set wurde gesendet, konnte aber nicht zurückgelesen werden: Der Adapter enthält wahrscheinlich das neue Set</translation>
    </message>
    <message>
        <source>the write was cut short: unplug the adapter and plug it in again before the next try</source>
        <translation>das Schreiben wurde unterbrochen: Ziehen Sie den Adapter vor dem nächsten Versuch ab und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TextCatalogue</name>
    <message>
        <source>Connected to Veltra MX</source>
        <comment>txNotifyConnected</comment>
        <translation>Mit Veltra MX verbunden</translation>
    </message>
    <message>
        <source>Disconnected from Veltra MX!</source>
        <comment>txNotifyDisconnected</comment>
        <translation>Verbindung zum Veltra MX getrennt!</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>txSummarySequence</comment>
        <translation>Folge</translation>
    </message>
    <message>
        <source>→ Next Profile</source>
        <comment>txSummaryNextProfile</comment>
        <translation>→ Nächstes Profil</translation>
    </message>
    <message>
        <source>→ Previous Profile</source>
        <comment>txSummaryPreviousProfile</comment>
        <translation>→ Vorheriges Profil</translation>
    </message>
    <message>
        <source>→ (Invalid Profile)</source>
        <comment>txSummaryInvalidProfile</comment>
        <translation>→ (Ungültiges Profil)</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>txSummaryProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>txTypeUnknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txTypeNone</comment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Key Combi</source>
        <comment>txTypeKeyCombi</comment>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Key Sequence</source>
        <comment>txTypeKeySequence</comment>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>Mouse Move</source>
        <comment>txTypeMouseMove</comment>
        <translation>Mausbewegung</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <comment>txTypeMouseButton</comment>
        <translation>Maustaste</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <comment>txTypeMouseWheel</comment>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Gamepad Move</source>
        <comment>txTypeGamepadMove</comment>
        <translation>Gamepad-Bewegung</translation>
    </message>
    <message>
        <source>Gamepad Button</source>
        <comment>txTypeGamepadButton</comment>
        <translation>Gamepad-Taste</translation>
    </message>
    <message>
        <source>Gamepad Hat Switch</source>
        <comment>txTypeGamepadHatSwitch</comment>
        <translation>Gamepad-Richtungskreuz</translation>
    </message>
    <message>
        <source>Change Profile</source>
        <comment>txTypeChangeProfile</comment>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Tremor Filter</source>
        <comment>txTypeTremorFilter</comment>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>Consumer Control</source>
        <comment>txTypeConsumerControl</comment>
        <translation>Medien-/Systemtaste</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txDirLeft</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txDirRight</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txDirUp</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txDirDown</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Up-Right</source>
        <comment>txDirUpRight</comment>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Down-Right</source>
        <comment>txDirDownRight</comment>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Down-Left</source>
        <comment>txDirDownLeft</comment>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Up-Left</source>
        <comment>txDirUpLeft</comment>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <comment>txWheelScrollUp</comment>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <comment>txWheelScrollDown</comment>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txBehaviorSingle</comment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txBehaviorDouble</comment>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txBehaviorToggle</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Toggle filter</source>
        <comment>txTremorToggle</comment>
        <translation>Filter umschalten</translation>
    </message>
    <message>
        <source>Increase filter</source>
        <comment>txTremorIncrease</comment>
        <translation>Filter verstärken</translation>
    </message>
    <message>
        <source>Decrease filter</source>
        <comment>txTremorDecrease</comment>
        <translation>Filter abschwächen</translation>
    </message>
    <message>
        <source>Enable filter</source>
        <comment>txTremorEnable</comment>
        <translation>Filter einschalten</translation>
    </message>
    <message>
        <source>Disable filter</source>
        <comment>txTremorDisable</comment>
        <translation>Filter ausschalten</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txMouseButtonLeft</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txMouseButtonRight</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txMouseButtonMiddle</comment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Btn %d</source>
        <comment>txMouseButtonNumber</comment>
        <translation>Taste %d</translation>
    </message>
    <message>
        <source>Switch %d Settings</source>
        <comment>txEditorSwitchSettings</comment>
        <translation>Einstellungen für Schalter %d</translation>
    </message>
    <message>
        <source>Perform action for switch %d on Veltra MX?</source>
        <comment>txEditorPerformAction</comment>
        <translation>Aktion von Schalter %d auf dem Veltra MX ausführen?</translation>
    </message>
    <message>
        <source>Profile Action:</source>
        <comment>txEditorProfileAction</comment>
        <translation>Profilaktion:</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>txEditorProfileNext</comment>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>txEditorProfilePrevious</comment>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Specific</source>
        <comment>txEditorProfileSpecific</comment>
        <translation>Bestimmtes</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <comment>txEditorBehavior</comment>
        <translation>Verhalten:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorBehaviorSingle</comment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txEditorBehaviorDouble</comment>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorBehaviorToggle</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txEditorButtonLeft</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txEditorButtonRight</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txEditorButtonMiddle</comment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Button 1</source>
        <comment>txEditorButton1</comment>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <comment>txEditorButton2</comment>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <comment>txEditorButton3</comment>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <comment>txEditorButton4</comment>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <comment>txEditorButton5</comment>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <comment>txEditorButton6</comment>
        <translation>Taste 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <comment>txEditorButton7</comment>
        <translation>Taste 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <comment>txEditorButton8</comment>
        <translation>Taste 8</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>txEditorMode</comment>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorModeSingle</comment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorModeToggle</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Key:</source>
        <comment>txEditorKey</comment>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Key Sequence:</source>
        <comment>txEditorKeySequence</comment>
        <translation>Tastenfolge:</translation>
    </message>
    <message>
        <source>Button:</source>
        <comment>txEditorButton</comment>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Target Profile:</source>
        <comment>txEditorTargetProfile</comment>
        <translation>Zielprofil:</translation>
    </message>
    <message>
        <source>Action:</source>
        <comment>txEditorAction</comment>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <comment>txEditorDirection</comment>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>txEditorCategory</comment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Consumer Function</source>
        <comment>txEditorConsumerFunction</comment>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>txKeySpace</comment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>txKeyEnter</comment>
        <translation>Eingabe</translation>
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
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>txKeyInsert</comment>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>txKeyDelete</comment>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>txKeyHome</comment>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <comment>txKeyEnd</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <comment>txKeyPageUp</comment>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <comment>txKeyPageDown</comment>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txKeyLeft</comment>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txKeyRight</comment>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txKeyUp</comment>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txKeyDown</comment>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <comment>txKeyLeftWindows</comment>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <comment>txKeyRightWindows</comment>
        <translation>Windows rechts</translation>
    </message>
    <message>
        <source>Applications</source>
        <comment>txKeyApplications</comment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <comment>txKeyLeftCtrl</comment>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <comment>txKeyRightCtrl</comment>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <comment>txKeyLeftShift</comment>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <comment>txKeyRightShift</comment>
        <translation>Umschalt rechts</translation>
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
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <comment>txKeyPrefixCtrl</comment>
        <translation>Strg+</translation>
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
        <translation>Sendet als Maus und Tastatur über USB und Bluetooth.</translation>
    </message>
    <message>
        <source>Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.</source>
        <comment>txOutputGamepadHint</comment>
        <translation>Sendet als USB-Gamepad (z. B. für den Xbox Adaptive Controller). Bluetooth ist in diesem Modus ausgeschaltet.</translation>
    </message>
    <message>
        <source>Standard USB/BT</source>
        <comment>txOutputStandard</comment>
        <translation>Standard USB/BT</translation>
    </message>
    <message>
        <source>Gamepad USB</source>
        <comment>txOutputGamepad</comment>
        <translation>USB-Gamepad</translation>
    </message>
    <message>
        <source>Checking for new app version...</source>
        <comment>txUpdateCheckingApp</comment>
        <translation>Suche nach einer neuen Programmversion …</translation>
    </message>
    <message>
        <source>Checking for new firmware...</source>
        <comment>txUpdateCheckingFirmware</comment>
        <translation>Suche nach neuer Firmware …</translation>
    </message>
    <message>
        <source>New app version found. Downloading...</source>
        <comment>txUpdateAppFound</comment>
        <translation>Neue Programmversion gefunden. Download läuft …</translation>
    </message>
    <message>
        <source>No new app version. Checking for new firmware...</source>
        <comment>txUpdateNoAppCheckingFirmware</comment>
        <translation>Keine neue Programmversion. Suche nach neuer Firmware …</translation>
    </message>
    <message>
        <source>New firmware found. Downloading...</source>
        <comment>txUpdateFirmwareFound</comment>
        <translation>Neue Firmware gefunden. Download läuft …</translation>
    </message>
    <message>
        <source>No new updates available.</source>
        <comment>txUpdateNoUpdates</comment>
        <translation>Keine neuen Updates verfügbar.</translation>
    </message>
    <message>
        <source>Download completed. Launching installer...</source>
        <comment>txUpdateLaunchingInstaller</comment>
        <translation>Download abgeschlossen. Das Installationsprogramm wird gestartet …</translation>
    </message>
    <message>
        <source>Firmware saved to:<byte value="xd"/>
%s</source>
        <comment>txUpdateFirmwareSaved</comment>
        <translation>Firmware gespeichert unter:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Could not copy firmware to target folder: %s</source>
        <comment>txUpdateFirmwareCopyFailed</comment>
        <translation>Die Firmware konnte nicht in den Zielordner kopiert werden: %s</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <comment>txUpdateDownloadFailed</comment>
        <translation>Download fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>HTTP %d during download.</source>
        <comment>txUpdateHttpStatus</comment>
        <translation>HTTP %d beim Download.</translation>
    </message>
    <message>
        <source>New app version available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskAppVersion</comment>
        <translation>Neue Programmversion verfügbar: %s<byte value="xd"/>
Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New app version available. Download now?</source>
        <comment>txUpdateAskApp</comment>
        <translation>Neue Programmversion verfügbar. Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New firmware available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskFirmwareVersion</comment>
        <translation>Neue Firmware verfügbar: %s<byte value="xd"/>
Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New firmware available. Download now?</source>
        <comment>txUpdateAskFirmware</comment>
        <translation>Neue Firmware verfügbar. Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <comment>txReportSwitchConfiguration</comment>
        <translation>Schalterbelegung</translation>
    </message>
    <message>
        <source>Input functions</source>
        <comment>txReportInputFunctions</comment>
        <translation>Eingabefunktionen</translation>
    </message>
    <message>
        <source>USB enabled:</source>
        <comment>txReportUsbEnabled</comment>
        <translation>USB aktiviert:</translation>
    </message>
    <message>
        <source>Bluetooth enabled:</source>
        <comment>txReportBluetoothEnabledField</comment>
        <translation>Bluetooth aktiviert:</translation>
    </message>
    <message>
        <source>Tremor filter mouse movement:</source>
        <comment>txReportTremorMouseMovement</comment>
        <translation>Tremorfilter Mausbewegung:</translation>
    </message>
    <message>
        <source>Tremor filter mouse clicks:</source>
        <comment>txReportTremorMouseClicks</comment>
        <translation>Tremorfilter Mausklicks:</translation>
    </message>
    <message>
        <source>Tremor filter keyboard:</source>
        <comment>txReportTremorKeyboard</comment>
        <translation>Tremorfilter Tastatur:</translation>
    </message>
    <message>
        <source>Mouse buttons disabled:</source>
        <comment>txReportMouseButtonsDisabled</comment>
        <translation>Deaktivierte Maustasten:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txReportButtonsNone</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txReportButtonLeft</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txReportButtonRight</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txReportButtonMiddle</comment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Keyboard motion control enabled:</source>
        <comment>txReportMotionControlEnabled</comment>
        <translation>Tastatur-Bewegungssteuerung aktiviert:</translation>
    </message>
    <message>
        <source>Keyboard motion control toggle:</source>
        <comment>txReportMotionControlToggle</comment>
        <translation>Tastatur-Bewegungssteuerung im Umschaltmodus:</translation>
    </message>
    <message>
        <source>Keyboard motion control key:</source>
        <comment>txReportMotionControlKey</comment>
        <translation>Taste der Tastatur-Bewegungssteuerung:</translation>
    </message>
    <message>
        <source>Keyboard joystick mode enabled:</source>
        <comment>txReportJoystickEnabled</comment>
        <translation>Tastatur-Joystick-Modus aktiviert:</translation>
    </message>
    <message>
        <source>Keyboard joystick toggle:</source>
        <comment>txReportJoystickToggle</comment>
        <translation>Tastatur-Joystick im Umschaltmodus:</translation>
    </message>
    <message>
        <source>Keyboard joystick key:</source>
        <comment>txReportJoystickKey</comment>
        <translation>Taste des Tastatur-Joysticks:</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>txReportYes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>txReportNo</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>txReportSwitch</comment>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>txReportType</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>txReportAction</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>txReportParameter</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>txReportOutput</comment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Bluetooth enabled</source>
        <comment>txReportBluetoothEnabled</comment>
        <translation>Bluetooth aktiviert</translation>
    </message>
    <message>
        <source>Bluetooth device</source>
        <comment>txReportBluetoothDevice</comment>
        <translation>Bluetooth-Gerät</translation>
    </message>
    <message>
        <source>Device type</source>
        <comment>txReportDeviceType</comment>
        <translation>Gerätetyp</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not launch installer.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 says nothing usable</source>
        <translation>%1 liefert nichts Verwertbares</translation>
    </message>
    <message>
        <source>HTTP %1 while GET %2</source>
        <translation>HTTP %1 beim Abruf von %2</translation>
    </message>
    <message>
        <source>Unusable file name in download address %1</source>
        <translation>Unbrauchbarer Dateiname in der Download-Adresse %1</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Download timed out: no data for %1 seconds.</source>
        <translation>Zeitüberschreitung beim Download: %1 Sekunden lang keine Daten.</translation>
    </message>
    <message>
        <source>Download refused: larger than %1 MiB.</source>
        <translation>Download abgelehnt: größer als %1 MiB.</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltramx::TConnectionController</name>
    <message>
        <source>Error importing profile set: %1</source>
        <translation>Fehler beim Importieren des Profil-Sets: %1</translation>
    </message>
    <message>
        <source>no valid answer to the system information request</source>
        <translation>keine gültige Antwort auf die Abfrage der Systeminformationen</translation>
    </message>
    <message>
        <source>Command &quot;*GETPROFSET&quot; could not be sent (multiple attempts).</source>
        <translation>Der Befehl „*GETPROFSET“ konnte nicht gesendet werden (mehrere Versuche).</translation>
    </message>
    <message>
        <source>Start token &quot;*PROFSET&quot; was not found.</source>
        <translation>Das Startzeichen „*PROFSET“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>veltramx::TKeyCaptureEdit</name>
    <message>
        <source>Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations with the Super (Windows) key, cannot be captured here on this desktop (Wayland).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltramx::TMainform</name>
    <message>
        <source>Veltra MX Configurator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Veltra MX connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room left in the profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current profile has been changed. Do you want to save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to Veltra MX: read back and verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No characters left: the Veltra MX shows %1 at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved. Save them to the Veltra MX first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved, and no Veltra MX is connected. Save them to a file first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? Cancel keeps the changes without saving them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Veltra MX is connected. The profiles were not saved to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? These switches change to it and will then do nothing: %2.</source>
        <translation type="unfinished"></translation>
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
        <translation>%1: SW%2 (langer Druck)</translation>
    </message>
    <message>
        <source>The file %1 was not loaded: %2. The profile list is unchanged.</source>
        <translation>Die Datei %1 wurde nicht geladen: %2. Die Profilliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>There are no profiles to save.</source>
        <translation>Es gibt keine Profile zum Speichern.</translation>
    </message>
    <message>
        <source>The profiles are still being written to the Veltra MX. Try again when it is done.</source>
        <translation>Die Profile werden noch auf den Veltra MX geschrieben. Versuchen Sie es erneut, wenn der Vorgang abgeschlossen ist.</translation>
    </message>
</context>
</TS>
