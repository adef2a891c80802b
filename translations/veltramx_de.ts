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
    <message>
        <source>Switch %1: %2</source>
        <translation>Schalter %1: %2</translation>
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
        <translation>Aufruf: veltramx [OPTION]

Der Veltra MX Konfigurator findet einen Veltra MX-Eingabeadapter an seinem seriellen
USB-Port, liest sein Profil-Set, lässt Sie die Profile bearbeiten und schreibt sie zurück.
Profillisten werden als .profj-Dateien gespeichert und geladen, mit oder ohne Adapter.
Pro Benutzer läuft nur ein Konfigurator: Ein erneuter Start holt das laufende Fenster
nach vorn.

Optionen:
  -h, --help     diese Hilfe ausgeben und beenden
  --version      die Version ausgeben und beenden

Die Optionen von Qt werden ebenfalls angenommen, zum Beispiel -platform NAME.
veltramx-cli erledigt dieselbe Arbeit in einer Shell oder einem Skript.
</translation>
    </message>
</context>
<context>
    <name>veltramx::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>veltramx::TConfiguratorShell</name>
    <message>
        <source>Save diagnostics log</source>
        <translation>Diagnoseprotokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>Das Protokoll konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Profile drucken</translation>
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
    <name>veltramx::TDevicePicture</name>
    <message>
        <source>Veltra MX</source>
        <translation>Veltra MX</translation>
    </message>
    <message>
        <source>The adapter with its eight switch sockets, its display and its front buttons. Activating a socket tries that switch on the adapter; activating a front button presses it on the adapter.</source>
        <translation>Der Adapter mit seinen acht Schalterbuchsen, seiner Anzeige und seinen Fronttasten. Eine Buchse auszulösen probiert diesen Schalter am Adapter aus; eine Fronttaste auszulösen drückt sie am Adapter.</translation>
    </message>
    <message>
        <source>Socket SW%1: try switch %1 on the Veltra MX</source>
        <translation>Buchse SW%1: Schalter %1 am Veltra MX ausprobieren</translation>
    </message>
    <message>
        <source>Asks first, then performs the action of switch %1 on the adapter with the selected profile.</source>
        <translation>Fragt zuerst nach und führt dann die Aktion von Schalter %1 am Adapter mit dem gewählten Profil aus.</translation>
    </message>
    <message>
        <source>Front button OK</source>
        <translation>Fronttaste OK</translation>
    </message>
    <message>
        <source>Front button Up</source>
        <translation>Fronttaste Auf</translation>
    </message>
    <message>
        <source>Front button Down</source>
        <translation>Fronttaste Ab</translation>
    </message>
    <message>
        <source>Presses this button on the Veltra MX.</source>
        <translation>Drückt diese Taste am Veltra MX.</translation>
    </message>
    <message>
        <source>The profile name on the adapter&apos;s display</source>
        <translation>Der Profilname auf der Anzeige des Adapters</translation>
    </message>
</context>
<context>
    <name>veltramx::TFormSplash</name>
    <message>
        <source>Every switch, your way.</source>
        <translation>Jeder Schalter, wie Sie es möchten.</translation>
    </message>
    <message>
        <source>Starting Veltra MX Configurator …</source>
        <translation>Veltra MX Konfigurator wird gestartet …</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputDevicesRow</name>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Zum Stromsparen ausschalten</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB input</source>
        <translation>USB-Eingang</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth input</source>
        <translation>Bluetooth-Eingang</translation>
    </message>
    <message>
        <source>Input Functions</source>
        <translation>Eingabefunktionen</translation>
    </message>
    <message>
        <source>Configure input functions</source>
        <translation>Eingabefunktionen einstellen</translation>
    </message>
    <message>
        <source>Input Devices (Mouse &amp; Keyboard)</source>
        <translation>Eingabegeräte (Maus und Tastatur)</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputPanel</name>
    <message>
        <source>Close the input settings (Escape)</source>
        <translation>Eingabe-Einstellungen schließen (Esc)</translation>
    </message>
    <message>
        <source>Close input settings</source>
        <translation>Eingabe-Einstellungen schließen</translation>
    </message>
    <message>
        <source>Input Configuration</source>
        <translation>Eingabe-Konfiguration</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>Enable Tremor Filter</source>
        <translation>Tremorfilter einschalten</translation>
    </message>
    <message>
        <source>Mouse Tremor Filter:</source>
        <translation>Tremorfilter Maus :</translation>
    </message>
    <message>
        <source>Mouse tremor filter</source>
        <translation>Tremorfilter der Maus</translation>
    </message>
    <message>
        <source>Mouse Button Filter:</source>
        <translation>Maustastenfilter:</translation>
    </message>
    <message>
        <source>Mouse button filter</source>
        <translation>Maustastenfilter</translation>
    </message>
    <message>
        <source>Keyboard Tremor Filter:</source>
        <translation>Tremorfilter Tastatur:</translation>
    </message>
    <message>
        <source>Keyboard tremor filter</source>
        <translation>Tremorfilter der Tastatur</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Maustasten</translation>
    </message>
    <message>
        <source>Disable Mouse Buttons</source>
        <translation>Maustasten sperren</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Disable the left mouse button</source>
        <translation>Linke Maustaste sperren</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Disable the middle mouse button</source>
        <translation>Mittlere Maustaste sperren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Disable the right mouse button</source>
        <translation>Rechte Maustaste sperren</translation>
    </message>
    <message>
        <source>Motion control</source>
        <translation>Bewegungssteuerung</translation>
    </message>
    <message>
        <source>Enable Motion Control</source>
        <translation>Bewegungssteuerung</translation>
    </message>
    <message>
        <source>Motion control key</source>
        <translation>Taste der Bewegungssteuerung</translation>
    </message>
    <message>
        <source>Joystick mode</source>
        <translation>Joystick-Modus</translation>
    </message>
    <message>
        <source>Enable Joystick Mode</source>
        <translation>Joystick-Modus einschalten</translation>
    </message>
    <message>
        <source>Joystick mode key</source>
        <translation>Taste des Joystick-Modus</translation>
    </message>
    <message>
        <source>0 switches this filter off, 10 filters most.</source>
        <translation>0 schaltet diesen Filter aus, 10 filtert am stärksten.</translation>
    </message>
    <message>
        <source>While key is pressed</source>
        <translation>Solange die Taste gedrückt ist</translation>
    </message>
    <message>
        <source>Toggle on key press</source>
        <translation>Bei Tastendruck umschalten</translation>
    </message>
    <message>
        <source>Select Key:</source>
        <translation>Taste wählen:</translation>
    </message>
</context>
<context>
    <name>veltramx::TKeyCaptureEdit</name>
    <message>
        <source>Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations with the Super (Windows) key, cannot be captured here on this desktop (Wayland).</source>
        <translation>Tastenkombinationen, die der Desktop für sich behält, etwa Alt+F4, Alt+Tab und Kombinationen mit der Super-(Windows-)Taste, können auf diesem Desktop (Wayland) hier nicht erfasst werden.</translation>
    </message>
    <message>
        <source>Press the key combination to capture it; every key is captured, Tab too. Ctrl+Tab moves on to the next control, Ctrl+Shift+Tab back.</source>
        <translation>Drücken Sie die Tastenkombination, um sie zu erfassen; jede Taste wird erfasst, auch Tab. Strg+Tab wechselt zum nächsten Element, Strg+Umschalt+Tab zurück.</translation>
    </message>
</context>
<context>
    <name>veltramx::TMainform</name>
    <message>
        <source>Veltra MX Configurator</source>
        <translation>Veltra MX Konfigurator</translation>
    </message>
    <message>
        <source>No Veltra MX connected</source>
        <translation>Kein Veltra MX verbunden</translation>
    </message>
    <message>
        <source>Room left in the profile name</source>
        <translation>Verbleibender Platz im Profilnamen</translation>
    </message>
    <message>
        <source>The current profile has been changed. Do you want to save the changes?</source>
        <translation>Das aktuelle Profil wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save to Device: %1.</source>
        <translation>Auf Gerät speichern: %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saved to Veltra MX: read back and verified.</source>
        <translation>Auf dem Veltra MX gespeichert: zurückgelesen und geprüft.</translation>
    </message>
    <message>
        <source>Characters left: %1</source>
        <translation>Verbleibende Zeichen: %1</translation>
    </message>
    <message>
        <source>No characters left: the Veltra MX shows %1 at most</source>
        <translation>Keine Zeichen mehr frei: Der Veltra MX zeigt höchstens %1</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved. Save them to the Veltra MX first?</source>
        <translation>Die Profilliste enthält nicht gespeicherte Änderungen. Sollen sie zuerst auf dem Veltra MX gespeichert werden?</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved, and no Veltra MX is connected. Save them to a file first?</source>
        <translation>Die Profilliste enthält nicht gespeicherte Änderungen, und kein Veltra MX ist verbunden. Sollen sie zuerst in einer Datei gespeichert werden?</translation>
    </message>
    <message>
        <source>Save to Device</source>
        <translation>Auf Gerät speichern</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>In Datei speichern …</translation>
    </message>
    <message>
        <source>The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? Cancel keeps the changes without saving them.</source>
        <translation>Der Veltra MX wurde gelesen. Seine Profile würden die nicht gespeicherten Änderungen in der Liste ersetzen. Möchten Sie stattdessen die Liste auf dem Veltra MX speichern, oder die Änderungen verwerfen und die Profile des Veltra MX anzeigen? „Abbrechen“ behält die Änderungen, ohne sie zu speichern.</translation>
    </message>
    <message>
        <source>No Veltra MX is connected. The profiles were not saved to the device.</source>
        <translation>Kein Veltra MX ist verbunden. Die Profile wurden nicht auf dem Gerät gespeichert.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Das Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? These switches change to it and will then do nothing: %2.</source>
        <translation>Das Profil „%1“ löschen? Diese Schalter wechseln zu ihm und tun dann nichts mehr: %2.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Settings of the selected switch or of the inputs</source>
        <translation>Einstellungen des gewählten Schalters oder der Eingänge</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the switch configuration</source>
        <translation>Schalterkonfiguration kopieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Profiles to file</source>
        <translation>Profile in Datei speichern</translation>
    </message>
    <message>
        <source>Save profiles to a file</source>
        <translation>Profile in einer Datei speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load profiles from file</source>
        <translation>Profile aus Datei laden</translation>
    </message>
    <message>
        <source>Load profiles from a file</source>
        <translation>Profile aus einer Datei laden</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Profile drucken</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Profilkonfiguration drucken (PDF)</translation>
    </message>
    <message>
        <source>Print profiles (PDF report)</source>
        <translation>Profile drucken (PDF-Bericht)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>Erw.</translation>
    </message>
    <message>
        <source>Advanced functions (restart, factory reset, firmware update)</source>
        <translation>Erweiterte Funktionen (Neustart, Werkseinstellungen, Firmware-Update)</translation>
    </message>
    <message>
        <source>Advanced functions: restart, factory reset, firmware update</source>
        <translation>Erweiterte Funktionen: Neustart, Werkseinstellungen, Firmware-Update</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>High contrast colours</source>
        <translation>Farben mit hohem Kontrast</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Load from Device</source>
        <translation>Vom Gerät laden</translation>
    </message>
    <message>
        <source>Load profiles from device</source>
        <translation>Profile vom Gerät laden</translation>
    </message>
    <message>
        <source>Save profiles to device</source>
        <translation>Profile auf dem Gerät speichern</translation>
    </message>
    <message>
        <source>Paste a switch configuration (not available)</source>
        <translation>Schalterkonfiguration einfügen (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Serial port of the Veltra MX</source>
        <translation>Serieller Port des Veltra MX</translation>
    </message>
    <message>
        <source>Port of the Veltra MX</source>
        <translation>Port des Veltra MX</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>No profiles yet.

Connect a Veltra MX, or load a profile file.</source>
        <translation>Noch keine Profile.

Schließen Sie einen Veltra MX an oder laden Sie eine Profildatei.</translation>
    </message>
    <message>
        <source>Add new profile</source>
        <translation>Neues Profil hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected profile</source>
        <translation>Gewähltes Profil löschen</translation>
    </message>
    <message>
        <source>Move profile up</source>
        <translation>Profil nach oben verschieben</translation>
    </message>
    <message>
        <source>Move profile down</source>
        <translation>Profil nach unten verschieben</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>The adapter&apos;s display cannot show %1</source>
        <translation>Die Anzeige des Adapters kann %1 nicht darstellen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Veltra MX and its switches</source>
        <translation>Veltra MX und seine Schalter</translation>
    </message>
    <message>
        <source>Switch Motion:</source>
        <translation>Schalterbewegung:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Switch motion speed</source>
        <translation>Tempo der Schalterbewegung</translation>
    </message>
    <message>
        <source>How fast the pointer moves</source>
        <translation>Wie schnell sich der Zeiger bewegt</translation>
    </message>
    <message>
        <source>Accel</source>
        <translation>Beschl.</translation>
    </message>
    <message>
        <source>Switch motion acceleration</source>
        <translation>Beschleunigung der Schalterbewegung</translation>
    </message>
    <message>
        <source>How smoothly the pointer speeds up (0 = off)</source>
        <translation>Wie sanft der Zeiger beschleunigt (0 = aus)</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Nächstes oder vorheriges Element</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Leave a key field (Tab is captured there as a key)</source>
        <translation>Ein Tastenfeld verlassen (dort wird Tab als Taste erfasst)</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Strg+Tab, Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <source>Press the focused button, switch socket or front button</source>
        <translation>Die fokussierte Schaltfläche, Schalterbuchse oder Fronttaste betätigen</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Choose in a list or field</source>
        <translation>In einer Liste oder einem Feld wählen</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil oben, Pfeil unten</translation>
    </message>
    <message>
        <source>Close the switch or input settings</source>
        <translation>Schalter- oder Eingabe-Einstellungen schließen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Save the diagnostics log for a support request</source>
        <translation>Diagnoseprotokoll für eine Supportanfrage speichern</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Strg+Umschalt+L</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language, keyboard layout and colours</source>
        <translation>Sprache, Tastaturlayout und Farben</translation>
    </message>
    <message>
        <source>Settings: language, keyboard layout and colours</source>
        <translation>Einstellungen: Sprache, Tastaturlayout und Farben</translation>
    </message>
    <message>
        <source>Save profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>Load profiles</source>
        <translation>Profile laden</translation>
    </message>
    <message>
        <source>Veltra MX profiles (*.profj)</source>
        <translation>Veltra MX-Profile (*.profj)</translation>
    </message>
    <message>
        <source>Switch scanning</source>
        <translation>Switch-Scanning</translation>
    </message>
    <message>
        <source>Switch scanning on or off</source>
        <translation>Switch-Scanning ein oder aus</translation>
    </message>
</context>
<context>
    <name>veltramx::TOutputRow</name>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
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
        <translation>Ausgabemodus</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Zum Stromsparen ausschalten</translation>
    </message>
    <message>
        <source>Bluetooth host</source>
        <translation>Bluetooth-Host</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Device 1</source>
        <translation>Gerät 1</translation>
    </message>
    <message>
        <source>Device 2</source>
        <translation>Gerät 2</translation>
    </message>
    <message>
        <source>Device 3</source>
        <translation>Gerät 3</translation>
    </message>
    <message>
        <source>Device 4</source>
        <translation>Gerät 4</translation>
    </message>
    <message>
        <source>Bluetooth host device</source>
        <translation>Bluetooth-Host-Gerät</translation>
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
<context>
    <name>veltramx::TSettingsWindow</name>
    <message>
        <source>German (Germany)</source>
        <translation>Deutsch (Deutschland)</translation>
    </message>
    <message>
        <source>English (United Kingdom)</source>
        <translation>Englisch (Vereinigtes Königreich)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Französisch (Frankreich)</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Spanisch (Spanien)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italienisch (Italien)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language of the window</source>
        <translation>Sprache des Fensters</translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Wie der Desktop (%1)</translation>
    </message>
    <message>
        <source>Keyboard layout of the computer the Veltra MX is plugged into</source>
        <translation>Tastaturlayout des Computers, an dem der Veltra MX angeschlossen ist</translation>
    </message>
    <message>
        <source>The Veltra MX sends keys, not letters: the computer it is plugged into turns them into letters by its own keyboard layout. Choose that layout here, so that the key names and typed texts shown here are what that computer will type.</source>
        <translation>Der Veltra MX sendet Tasten, keine Buchstaben: Der Computer, an dem er angeschlossen ist, macht daraus Buchstaben nach seinem eigenen Tastaturlayout. Wählen Sie hier dieses Layout, damit die hier gezeigten Tastennamen und Texte dem entsprechen, was dieser Computer schreibt.</translation>
    </message>
    <message>
        <source>Keyboard layout of the target computer</source>
        <translation>Tastaturlayout des Zielcomputers</translation>
    </message>
    <message>
        <source>As the language of the window</source>
        <translation>Wie die Sprache des Fensters</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>veltramx::TShortcutHelpWindow</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Everything in the window can be reached with the keyboard.</source>
        <translation>Alles im Fenster ist mit der Tastatur erreichbar.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>veltramx::TSpinBox</name>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
<context>
    <name>veltramx::TSwitchPanel</name>
    <message>
        <source>Close the switch settings (Escape)</source>
        <translation>Schalter-Einstellungen schließen (Esc)</translation>
    </message>
    <message>
        <source>Close switch settings</source>
        <translation>Schalter-Einstellungen schließen</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <translation>Schalterbelegung</translation>
    </message>
    <message>
        <source>Activation:</source>
        <translation>Auslösung:</translation>
    </message>
    <message>
        <source>Short press</source>
        <translation>Kurzer Druck</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Langer Druck</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Auslösung</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Switch %1 type</source>
        <translation>Typ von Schalter %1</translation>
    </message>
    <message>
        <source>Key combination of switch %1</source>
        <translation>Tastenkombination von Schalter %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TformSysInfo</name>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Profile storage in use</source>
        <translation>Belegter Profilspeicher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Update Veltra MX available</source>
        <translation>Update für den Veltra MX verfügbar</translation>
    </message>
    <message>
        <source>Profile storage</source>
        <translation>Profilspeicher</translation>
    </message>
    <message>
        <source>Main System</source>
        <translation>Hauptsystem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build type</source>
        <translation>Build-Typ</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Build-Zeit</translation>
    </message>
    <message>
        <source>Profile format</source>
        <translation>Profilformat</translation>
    </message>
    <message>
        <source>USB Host Subsystem</source>
        <translation>USB-Host-Subsystem</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>FW version</source>
        <translation>FW-Version</translation>
    </message>
    <message>
        <source>Storage error %1</source>
        <translation>Speicherfehler %1</translation>
    </message>
    <message>
        <source>Storage info n/a</source>
        <translation>Speicherinfo nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSetupWizard</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Profile set</source>
        <translation>Profil-Set</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Geräte-Einrichtung</translation>
    </message>
    <message>
        <source>Device reports no profile set. Select language and load a factory profile set.</source>
        <translation>Das Gerät meldet kein Profil-Set. Wählen Sie die Sprache und laden Sie ein Werks-Profil-Set.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Factory profile (device)</source>
        <translation>Werksprofil (Gerät)</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSpecial</name>
    <message>
        <source>Progress of the update</source>
        <translation>Fortschritt des Updates</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>Erweiterte Funktionen</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Profile drucken</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Profilkonfiguration drucken (PDF)</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Update USBH</source>
        <translation>USBH aktualisieren</translation>
    </message>
    <message>
        <source>Choose firmware file (ZIP or BIN)</source>
        <translation>Firmware-Datei wählen (ZIP oder BIN)</translation>
    </message>
    <message>
        <source>Firmware package (*.zip);;Binary image (*.bin);;All files (*)</source>
        <translation>Firmware-Paket (*.zip);;Binärabbild (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reset the device to its factory settings?
All profiles on the device will be replaced.</source>
        <translation>Das Gerät auf Werkseinstellungen zurücksetzen?
Alle Profile auf dem Gerät werden ersetzt.</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmWebUpdate</name>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::Items</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation>%1 (jetzt %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TCharacterBoard</name>
    <message>
        <source>Character board</source>
        <translation>Zeichentafel</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Letztes Zeichen löschen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Capital letters on or off</source>
        <translation>Großbuchstaben ein oder aus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Space, delete, done</source>
        <translation>Leerzeichen, löschen, fertig</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Sign %1</source>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <source>Punctuation and signs</source>
        <translation>Satz- und Sonderzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added here.</source>
        <translation>„%1“ kann hier nicht eingefügt werden.</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TKeyBoard</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
        <translation>Tastentafel</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Character keys</source>
        <translation>Zeichentasten</translation>
    </message>
    <message>
        <source>Named keys</source>
        <translation>Benannte Tasten</translation>
    </message>
    <message>
        <source>Clear, done</source>
        <translation>Leeren, fertig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the key combination</source>
        <translation>Tastenkombination leeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanBoard</name>
    <message>
        <source>Chosen so far</source>
        <translation>Bisher gewählt</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanSettingsPanel</name>
    <message>
        <source>Switch scanning</source>
        <translation>Switch-Scanning</translation>
    </message>
    <message>
        <source>The highlight walks through the window and the user&apos;s switches move it and select</source>
        <translation>Die Markierung wandert durch das Fenster; die Taster des Nutzers bewegen sie und wählen aus</translation>
    </message>
    <message>
        <source>Automatic: the highlight moves by itself, one switch selects</source>
        <translation>Automatisch: die Markierung wandert von selbst, ein Taster wählt aus</translation>
    </message>
    <message>
        <source>Step: one switch moves the highlight, a second one selects</source>
        <translation>Schrittweise: ein Taster bewegt die Markierung, ein zweiter wählt aus</translation>
    </message>
    <message>
        <source>Scanning mode</source>
        <translation>Scanning-Art</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Time the highlight stays on each item</source>
        <translation>Zeit, die die Markierung auf jedem Element bleibt</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Key of the select switch</source>
        <translation>Taste des Auswahltasters</translation>
    </message>
    <message>
        <source>Select switch:</source>
        <translation>Auswahltaster:</translation>
    </message>
    <message>
        <source>Key of the move switch (step scanning)</source>
        <translation>Taste des Weitertasters (schrittweise)</translation>
    </message>
    <message>
        <source>Move switch:</source>
        <translation>Weitertaster:</translation>
    </message>
    <message>
        <source>Short sound on each step</source>
        <translation>Kurzer Ton bei jedem Schritt</translation>
    </message>
    <message>
        <source>The select and the move switch need different keys; the change was not made.</source>
        <translation>Auswahl- und Weitertaster brauchen verschiedene Tasten; die Änderung wurde nicht übernommen.</translation>
    </message>
</context>
</TS>
