<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DeviceProtocol</name>
    <message>
        <source>Device firmware too old. Please install version 1.1.3 or newer and reconnect.</source>
        <translation>El firmware del dispositivo es demasiado antiguo. Instale la versión 1.1.3 o posterior y vuelva a conectar el dispositivo.</translation>
    </message>
    <message>
        <source>Profile-set length could not be read.</source>
        <translation>No se ha podido leer la longitud del conjunto de perfiles.</translation>
    </message>
    <message>
        <source>Profile-set data could not be read.</source>
        <translation>No se han podido leer los datos del conjunto de perfiles.</translation>
    </message>
    <message>
        <source>End token &quot;*END&quot; could not be read.</source>
        <translation>No se ha podido leer el marcador final «*END».</translation>
    </message>
    <message>
        <source>Profile set could not be parsed.</source>
        <translation>No se ha podido interpretar el conjunto de perfiles.</translation>
    </message>
    <message>
        <source>Invalid profile-set length: %1</source>
        <translation>Longitud del conjunto de perfiles no válida: %1</translation>
    </message>
    <message>
        <source>Unexpected end token (expected &quot;*END&quot;).</source>
        <translation>Marcador final inesperado (se esperaba «*END»).</translation>
    </message>
    <message>
        <source>The profile-set image is empty.</source>
        <translation>La imagen del conjunto de perfiles está vacía.</translation>
    </message>
    <message>
        <source>The profile set is too large for the device (%1 bytes, at most %2). Remove profiles or shorten key sequences, then save again.</source>
        <translation>El conjunto de perfiles es demasiado grande para el dispositivo (%1 bytes, como máximo %2). Elimine perfiles o acorte secuencias de teclas y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>[OEM KeyCode: %1]</source>
        <translation>[Código de tecla OEM: %1]</translation>
    </message>
    <message>
        <source>[NumPad Op: %1]</source>
        <translation>[Operador del teclado numérico: %1]</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Device is restarting.</source>
        <translation>El dispositivo se está reiniciando.</translation>
    </message>
    <message>
        <source>Device restarted and reconnected on %1</source>
        <translation>Dispositivo reiniciado y reconectado en %1</translation>
    </message>
    <message>
        <source>Restart ok, reconnect failed: %1</source>
        <translation>Reinicio correcto; la reconexión ha fallado: %1</translation>
    </message>
    <message>
        <source>Factory reset.</source>
        <translation>Restablecimiento de fábrica.</translation>
    </message>
    <message>
        <source>Factory reset completed, reconnected on %1</source>
        <translation>Restablecimiento de fábrica completado; reconectado en %1</translation>
    </message>
    <message>
        <source>Factory reset ok, reconnect failed: %1</source>
        <translation>Restablecimiento de fábrica correcto; la reconexión ha fallado: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Flashing tool (mcumgr-client) not found. Please copy it into the &quot;fwupdate&quot; folder.</source>
        <translation>No se encuentra la herramienta de flasheo (mcumgr-client). Cópiela en la carpeta «fwupdate».</translation>
    </message>
    <message>
        <source>Flashing tool not found: %1</source>
        <translation>No se encuentra la herramienta de flasheo: %1</translation>
    </message>
    <message>
        <source>Flashing tool %1 cannot be run: it is not executable. Make it executable (chmod +x) or copy it again.</source>
        <translation>No se puede ejecutar la herramienta de flasheo %1: no es ejecutable. Hágala ejecutable (chmod +x) o vuelva a copiarla.</translation>
    </message>
    <message>
        <source>Flashing tool is not executable: %1</source>
        <translation>La herramienta de flasheo no es ejecutable: %1</translation>
    </message>
    <message>
        <source>No firmware package given.</source>
        <translation>No se ha indicado ningún paquete de firmware.</translation>
    </message>
    <message>
        <source>No *.bin file found in the package.</source>
        <translation>No se ha encontrado ningún archivo *.bin en el paquete.</translation>
    </message>
    <message>
        <source>Manifest version: %1</source>
        <translation>Versión del manifiesto: %1</translation>
    </message>
    <message>
        <source>Firmware image not found: %1</source>
        <translation>No se encuentra la imagen del firmware: %1</translation>
    </message>
    <message>
        <source>Bootloader port not found. Please set the device to MCUboot mode manually.</source>
        <translation>No se encuentra el puerto del cargador de arranque. Ponga el dispositivo en modo MCUboot manualmente.</translation>
    </message>
    <message>
        <source>No bootloader COM port found (VID %1 / PID %2).</source>
        <translation>No se ha encontrado ningún puerto COM del cargador de arranque (VID %1 / PID %2).</translation>
    </message>
    <message>
        <source>ZIP unpacked – upload started…</source>
        <translation>ZIP descomprimido; carga iniciada…</translation>
    </message>
    <message>
        <source>Upload started…</source>
        <translation>Carga iniciada…</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the upload within %1 s and was stopped.</source>
        <translation>La herramienta de flasheo mcumgr-client no ha terminado la carga en %1 s y se ha detenido.</translation>
    </message>
    <message>
        <source>Upload failed (exit code %1). Please check the log.</source>
        <translation>La carga ha fallado (código de salida %1). Consulte el registro.</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the reset within %1 s and was stopped.</source>
        <translation>La herramienta de flasheo mcumgr-client no ha terminado el reinicio en %1 s y se ha detenido.</translation>
    </message>
    <message>
        <source>Upload completed and device has been reset.</source>
        <translation>Carga completada; el dispositivo se ha reiniciado.</translation>
    </message>
    <message>
        <source>The adapter did not come back as the application after the update.</source>
        <translation>Tras la actualización, el adaptador no ha vuelto a arrancar su aplicación.</translation>
    </message>
    <message>
        <source>Reconnect failed: %1</source>
        <translation>La reconexión ha fallado: %1</translation>
    </message>
    <message>
        <source>Reconnect failed: the adapter on %1 does not answer.</source>
        <translation>La reconexión ha fallado: el adaptador en %1 no responde.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2.</source>
        <translation>Reconectado en %1: firmware %2.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2, before %3.</source>
        <translation>Reconectado en %1: firmware %2, antes %3.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>not a ZIP file</source>
        <translation>no es un archivo ZIP</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>el archivo comprimido está dañado</translation>
    </message>
    <message>
        <source>the compression method is not supported</source>
        <translation>el método de compresión no es compatible</translation>
    </message>
    <message>
        <source>encrypted entries are not supported</source>
        <translation>las entradas cifradas no son compatibles</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>entry larger than stated: %1</source>
        <translation>entrada mayor de lo indicado: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the package unpacks to more than %1</source>
        <translation>el paquete descomprimido ocupa más de %1</translation>
    </message>
    <message>
        <source>entry outside the target folder: %1</source>
        <translation>entrada fuera de la carpeta de destino: %1</translation>
    </message>
    <message>
        <source>symbolic links are not allowed in the package: %1</source>
        <translation>los enlaces simbólicos no están permitidos en el paquete: %1</translation>
    </message>
    <message>
        <source>Could not unpack the ZIP file: %1</source>
        <translation>No se ha podido descomprimir el archivo ZIP: %1</translation>
    </message>
    <message>
        <source>the manifest names a file outside the package: %1</source>
        <translation>el manifiesto indica un archivo fuera del paquete: %1</translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Ya hay una actualización del firmware en curso.</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Cancelado. %1</translation>
    </message>
    <message>
        <source>port %1 could not be opened</source>
        <translation>no se ha podido abrir el puerto %1</translation>
    </message>
    <message>
        <source>The adapter runs its application on %1.</source>
        <translation>El adaptador ejecuta su aplicación en %1.</translation>
    </message>
    <message>
        <source>The adapter is in its bootloader on %1: start the firmware update again, it finds the bootloader by itself.</source>
        <translation>El adaptador está en su cargador de arranque en %1: vuelva a iniciar la actualización del firmware, que encontrará el cargador de arranque por sí sola.</translation>
    </message>
    <message>
        <source>The adapter is not to be found: unplug it and plug it in again.</source>
        <translation>No se encuentra el adaptador: desconéctelo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The adapter did not restart: no port is known.</source>
        <translation>El adaptador no se ha reiniciado: no se conoce ningún puerto.</translation>
    </message>
    <message>
        <source>The adapter did not restart: it went away and has not come back. %1</source>
        <translation>El adaptador no se ha reiniciado: se desconectó y no ha vuelto. %1</translation>
    </message>
    <message>
        <source>The adapter did not restart: its port %1 did not go away.</source>
        <translation>El adaptador no se ha reiniciado: su puerto %1 no ha desaparecido.</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>VNC2 Firmware Update</source>
        <translation>Actualización del firmware VNC2</translation>
    </message>
    <message>
        <source>%1 is not executable: %2</source>
        <translation>No se puede ejecutar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not executable</source>
        <translation>no se puede ejecutar %1</translation>
    </message>
    <message>
        <source>%1 not found: %2</source>
        <translation>No se encuentra %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>Flashing tool</source>
        <translation>la herramienta de flasheo</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>el archivo ROM</translation>
    </message>
    <message>
        <source>Bridge enabled – flashing starts…</source>
        <translation>Puente activado; comienza el flasheo…</translation>
    </message>
    <message>
        <source>The flashing tool USBH_Flasher did not finish within %1 s and was stopped.</source>
        <translation>La herramienta de flasheo USBH_Flasher no ha terminado en %1 s y se ha detenido.</translation>
    </message>
    <message>
        <source>VNC2 update failed (exit code %1).</source>
        <translation>La actualización VNC2 ha fallado (código de salida %1).</translation>
    </message>
    <message>
        <source>Update completed successfully.</source>
        <translation>Actualización completada correctamente.</translation>
    </message>
    <message>
        <source>Could not reopen the port: %1</source>
        <translation>No se ha podido volver a abrir el puerto: %1</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Conexión serie</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>No se ha podido iniciar %1: %2</translation>
    </message>
    <message>
        <source>The serial port is not known.</source>
        <translation>No se conoce el puerto serie.</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Página %1 / %2</translation>
    </message>
    <message>
        <source>Veltra MX Profiles</source>
        <translation>Perfiles de Veltra MX</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>No se ha podido crear el documento PDF.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>No se ha podido terminar el documento PDF.</translation>
    </message>
    <message>
        <source>There are no profiles.</source>
        <translation>No hay perfiles.</translation>
    </message>
</context>
<context>
    <name>ProfileSetList</name>
    <message>
        <source>Profile set %1</source>
        <translation>Conjunto de perfiles %1</translation>
    </message>
</context>
<context>
    <name>SerialPortHelper</name>
    <message>
        <source>no serial port selected</source>
        <translation>no se ha seleccionado ningún puerto serie</translation>
    </message>
    <message>
        <source>no permission to open %1: add your user to the dialout group (then log in again), or install the udev rule data/udev/70-veltramx.rules (see README, &quot;Serial port permission&quot;)</source>
        <translation>sin permiso para abrir %1: añada su usuario al grupo dialout (y vuelva a iniciar sesión) o instale la regla udev data/udev/70-veltramx.rules (consulte el README, «Serial port permission»)</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter connected?</source>
        <translation>%1 no existe: ¿está conectado el adaptador?</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 está en uso por otro programa</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se ha podido guardar la configuración: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>SwitchTexts</name>
    <message>
        <source>Button %1 %2</source>
        <translation>Botón %1 %2</translation>
    </message>
    <message>
        <source>Switch %1: %2</source>
        <translation>Conmutador %1: %2</translation>
    </message>
</context>
<context>
    <name>TProfileSetWrite</name>
    <message>
        <source>the adapter is not connected</source>
        <translation>el adaptador no está conectado</translation>
    </message>
    <message>
        <source>the adapter does not answer; unplug it and plug it in again</source>
        <translation>el adaptador no responde; desconéctelo y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>the adapter takes no data</source>
        <translation>el adaptador no acepta datos</translation>
    </message>
    <message>
        <source>no answer to the read-back</source>
        <translation>sin respuesta a la relectura</translation>
    </message>
    <message>
        <source>the adapter holds no profile set</source>
        <translation>el adaptador no contiene ningún conjunto de perfiles</translation>
    </message>
    <message>
        <source>the adapter holds a different profile set</source>
        <translation>el adaptador contiene otro conjunto de perfiles</translation>
    </message>
    <message>
        <source>written, read back and verified</source>
        <translation>escrito, releído y verificado</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>no se ha enviado nada</translation>
    </message>
    <message>
        <source>the set was sent but could not be read back: the adapter probably holds the new set</source>
        <translation>el conjunto se ha enviado, pero no se ha podido releer: probablemente el adaptador contiene el nuevo conjunto</translation>
    </message>
    <message>
        <source>the write was cut short: unplug the adapter and plug it in again before the next try</source>
        <translation>la escritura se ha interrumpido: desconecte y vuelva a conectar el adaptador antes del próximo intento</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>la verificación ha fallado</translation>
    </message>
</context>
<context>
    <name>TextCatalogue</name>
    <message>
        <source>Connected to Veltra MX</source>
        <comment>txNotifyConnected</comment>
        <translation>Conectado al Veltra MX</translation>
    </message>
    <message>
        <source>Disconnected from Veltra MX!</source>
        <comment>txNotifyDisconnected</comment>
        <translation>¡Desconectado del Veltra MX!</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>txSummarySequence</comment>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>→ Next Profile</source>
        <comment>txSummaryNextProfile</comment>
        <translation>→ Perfil siguiente</translation>
    </message>
    <message>
        <source>→ Previous Profile</source>
        <comment>txSummaryPreviousProfile</comment>
        <translation>→ Perfil anterior</translation>
    </message>
    <message>
        <source>→ (Invalid Profile)</source>
        <comment>txSummaryInvalidProfile</comment>
        <translation>→ (Perfil no válido)</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>txSummaryProfile</comment>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>txTypeUnknown</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txTypeNone</comment>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Key Combi</source>
        <comment>txTypeKeyCombi</comment>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Key Sequence</source>
        <comment>txTypeKeySequence</comment>
        <translation>Secuencia de teclas</translation>
    </message>
    <message>
        <source>Mouse Move</source>
        <comment>txTypeMouseMove</comment>
        <translation>Movimiento del ratón</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <comment>txTypeMouseButton</comment>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <comment>txTypeMouseWheel</comment>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Gamepad Move</source>
        <comment>txTypeGamepadMove</comment>
        <translation>Movimiento del mando</translation>
    </message>
    <message>
        <source>Gamepad Button</source>
        <comment>txTypeGamepadButton</comment>
        <translation>Botón del mando</translation>
    </message>
    <message>
        <source>Gamepad Hat Switch</source>
        <comment>txTypeGamepadHatSwitch</comment>
        <translation>Cruceta del mando</translation>
    </message>
    <message>
        <source>Change Profile</source>
        <comment>txTypeChangeProfile</comment>
        <translation>Cambiar de perfil</translation>
    </message>
    <message>
        <source>Tremor Filter</source>
        <comment>txTypeTremorFilter</comment>
        <translation>Filtro de temblor</translation>
    </message>
    <message>
        <source>Consumer Control</source>
        <comment>txTypeConsumerControl</comment>
        <translation>Tecla multimedia/sistema</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txDirLeft</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txDirRight</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txDirUp</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txDirDown</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up-Right</source>
        <comment>txDirUpRight</comment>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Down-Right</source>
        <comment>txDirDownRight</comment>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Down-Left</source>
        <comment>txDirDownLeft</comment>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Up-Left</source>
        <comment>txDirUpLeft</comment>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <comment>txWheelScrollUp</comment>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <comment>txWheelScrollDown</comment>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txBehaviorSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txBehaviorDouble</comment>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txBehaviorToggle</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Toggle filter</source>
        <comment>txTremorToggle</comment>
        <translation>Alternar el filtro</translation>
    </message>
    <message>
        <source>Increase filter</source>
        <comment>txTremorIncrease</comment>
        <translation>Aumentar el filtro</translation>
    </message>
    <message>
        <source>Decrease filter</source>
        <comment>txTremorDecrease</comment>
        <translation>Reducir el filtro</translation>
    </message>
    <message>
        <source>Enable filter</source>
        <comment>txTremorEnable</comment>
        <translation>Activar el filtro</translation>
    </message>
    <message>
        <source>Disable filter</source>
        <comment>txTremorDisable</comment>
        <translation>Desactivar el filtro</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txMouseButtonLeft</comment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txMouseButtonRight</comment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txMouseButtonMiddle</comment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Btn %d</source>
        <comment>txMouseButtonNumber</comment>
        <translation>Botón %d</translation>
    </message>
    <message>
        <source>Switch %d Settings</source>
        <comment>txEditorSwitchSettings</comment>
        <translation>Ajustes del pulsador %d</translation>
    </message>
    <message>
        <source>Perform action for switch %d on Veltra MX?</source>
        <comment>txEditorPerformAction</comment>
        <translation>¿Ejecutar la acción del pulsador %d en el Veltra MX?</translation>
    </message>
    <message>
        <source>Profile Action:</source>
        <comment>txEditorProfileAction</comment>
        <translation>Acción de perfil:</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>txEditorProfileNext</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>txEditorProfilePrevious</comment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Specific</source>
        <comment>txEditorProfileSpecific</comment>
        <translation>Específico</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <comment>txEditorBehavior</comment>
        <translation>Comportamiento:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorBehaviorSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txEditorBehaviorDouble</comment>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorBehaviorToggle</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txEditorButtonLeft</comment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txEditorButtonRight</comment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txEditorButtonMiddle</comment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Button 1</source>
        <comment>txEditorButton1</comment>
        <translation>Botón 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <comment>txEditorButton2</comment>
        <translation>Botón 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <comment>txEditorButton3</comment>
        <translation>Botón 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <comment>txEditorButton4</comment>
        <translation>Botón 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <comment>txEditorButton5</comment>
        <translation>Botón 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <comment>txEditorButton6</comment>
        <translation>Botón 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <comment>txEditorButton7</comment>
        <translation>Botón 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <comment>txEditorButton8</comment>
        <translation>Botón 8</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>txEditorMode</comment>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorModeSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorModeToggle</comment>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Key:</source>
        <comment>txEditorKey</comment>
        <translation>Tecla:</translation>
    </message>
    <message>
        <source>Key Sequence:</source>
        <comment>txEditorKeySequence</comment>
        <translation>Secuencia de teclas:</translation>
    </message>
    <message>
        <source>Button:</source>
        <comment>txEditorButton</comment>
        <translation>Botón:</translation>
    </message>
    <message>
        <source>Target Profile:</source>
        <comment>txEditorTargetProfile</comment>
        <translation>Perfil de destino:</translation>
    </message>
    <message>
        <source>Action:</source>
        <comment>txEditorAction</comment>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <comment>txEditorDirection</comment>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>txEditorCategory</comment>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Consumer Function</source>
        <comment>txEditorConsumerFunction</comment>
        <translation>Función</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>txKeySpace</comment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>txKeyEnter</comment>
        <translation>Intro</translation>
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
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>txKeyInsert</comment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>txKeyDelete</comment>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>txKeyHome</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <comment>txKeyEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <comment>txKeyPageUp</comment>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <comment>txKeyPageDown</comment>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txKeyLeft</comment>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txKeyRight</comment>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txKeyUp</comment>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txKeyDown</comment>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <comment>txKeyLeftWindows</comment>
        <translation>Windows izquierda</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <comment>txKeyRightWindows</comment>
        <translation>Windows derecha</translation>
    </message>
    <message>
        <source>Applications</source>
        <comment>txKeyApplications</comment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <comment>txKeyLeftCtrl</comment>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <comment>txKeyRightCtrl</comment>
        <translation>Ctrl derecha</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <comment>txKeyLeftShift</comment>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <comment>txKeyRightShift</comment>
        <translation>Mayús derecha</translation>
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
        <translation>Mayús+</translation>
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
        <translation>Envía como ratón y teclado por USB y Bluetooth.</translation>
    </message>
    <message>
        <source>Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.</source>
        <comment>txOutputGamepadHint</comment>
        <translation>Envía como mando USB (p. ej., para el Xbox Adaptive Controller). El Bluetooth está desactivado en este modo.</translation>
    </message>
    <message>
        <source>Standard USB/BT</source>
        <comment>txOutputStandard</comment>
        <translation>USB/BT estándar</translation>
    </message>
    <message>
        <source>Gamepad USB</source>
        <comment>txOutputGamepad</comment>
        <translation>Mando USB</translation>
    </message>
    <message>
        <source>Checking for new app version...</source>
        <comment>txUpdateCheckingApp</comment>
        <translation>Buscando una nueva versión del programa…</translation>
    </message>
    <message>
        <source>Checking for new firmware...</source>
        <comment>txUpdateCheckingFirmware</comment>
        <translation>Buscando firmware nuevo…</translation>
    </message>
    <message>
        <source>New app version found. Downloading...</source>
        <comment>txUpdateAppFound</comment>
        <translation>Se ha encontrado una nueva versión del programa. Descargando…</translation>
    </message>
    <message>
        <source>No new app version. Checking for new firmware...</source>
        <comment>txUpdateNoAppCheckingFirmware</comment>
        <translation>No hay ninguna versión nueva del programa. Buscando firmware nuevo…</translation>
    </message>
    <message>
        <source>New firmware found. Downloading...</source>
        <comment>txUpdateFirmwareFound</comment>
        <translation>Se ha encontrado firmware nuevo. Descargando…</translation>
    </message>
    <message>
        <source>No new updates available.</source>
        <comment>txUpdateNoUpdates</comment>
        <translation>No hay actualizaciones nuevas.</translation>
    </message>
    <message>
        <source>Download completed. Launching installer...</source>
        <comment>txUpdateLaunchingInstaller</comment>
        <translation>Descarga completada. Iniciando el instalador…</translation>
    </message>
    <message>
        <source>Firmware saved to:<byte value="xd"/>
%s</source>
        <comment>txUpdateFirmwareSaved</comment>
        <translation>Firmware guardado en:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Could not copy firmware to target folder: %s</source>
        <comment>txUpdateFirmwareCopyFailed</comment>
        <translation>No se ha podido copiar el firmware en la carpeta de destino: %s</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <comment>txUpdateDownloadFailed</comment>
        <translation>La descarga ha fallado: %s</translation>
    </message>
    <message>
        <source>HTTP %d during download.</source>
        <comment>txUpdateHttpStatus</comment>
        <translation>HTTP %d durante la descarga.</translation>
    </message>
    <message>
        <source>New app version available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskAppVersion</comment>
        <translation>Hay una nueva versión del programa: %s<byte value="xd"/>
¿Descargarla ahora?</translation>
    </message>
    <message>
        <source>New app version available. Download now?</source>
        <comment>txUpdateAskApp</comment>
        <translation>Hay una nueva versión del programa. ¿Descargarla ahora?</translation>
    </message>
    <message>
        <source>New firmware available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskFirmwareVersion</comment>
        <translation>Hay firmware nuevo: %s<byte value="xd"/>
¿Descargarlo ahora?</translation>
    </message>
    <message>
        <source>New firmware available. Download now?</source>
        <comment>txUpdateAskFirmware</comment>
        <translation>Hay firmware nuevo. ¿Descargarlo ahora?</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <comment>txReportSwitchConfiguration</comment>
        <translation>Configuración de los pulsadores</translation>
    </message>
    <message>
        <source>Input functions</source>
        <comment>txReportInputFunctions</comment>
        <translation>Funciones de entrada</translation>
    </message>
    <message>
        <source>USB enabled:</source>
        <comment>txReportUsbEnabled</comment>
        <translation>USB activado:</translation>
    </message>
    <message>
        <source>Bluetooth enabled:</source>
        <comment>txReportBluetoothEnabledField</comment>
        <translation>Bluetooth activado:</translation>
    </message>
    <message>
        <source>Tremor filter mouse movement:</source>
        <comment>txReportTremorMouseMovement</comment>
        <translation>Filtro de temblor, movimiento del ratón:</translation>
    </message>
    <message>
        <source>Tremor filter mouse clicks:</source>
        <comment>txReportTremorMouseClicks</comment>
        <translation>Filtro de temblor, clics del ratón:</translation>
    </message>
    <message>
        <source>Tremor filter keyboard:</source>
        <comment>txReportTremorKeyboard</comment>
        <translation>Filtro de temblor, teclado:</translation>
    </message>
    <message>
        <source>Mouse buttons disabled:</source>
        <comment>txReportMouseButtonsDisabled</comment>
        <translation>Botones del ratón desactivados:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txReportButtonsNone</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txReportButtonLeft</comment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txReportButtonRight</comment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txReportButtonMiddle</comment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Keyboard motion control enabled:</source>
        <comment>txReportMotionControlEnabled</comment>
        <translation>Control de movimiento por teclado activado:</translation>
    </message>
    <message>
        <source>Keyboard motion control toggle:</source>
        <comment>txReportMotionControlToggle</comment>
        <translation>Control de movimiento por teclado en modo alternar:</translation>
    </message>
    <message>
        <source>Keyboard motion control key:</source>
        <comment>txReportMotionControlKey</comment>
        <translation>Tecla del control de movimiento por teclado:</translation>
    </message>
    <message>
        <source>Keyboard joystick mode enabled:</source>
        <comment>txReportJoystickEnabled</comment>
        <translation>Modo joystick por teclado activado:</translation>
    </message>
    <message>
        <source>Keyboard joystick toggle:</source>
        <comment>txReportJoystickToggle</comment>
        <translation>Joystick por teclado en modo alternar:</translation>
    </message>
    <message>
        <source>Keyboard joystick key:</source>
        <comment>txReportJoystickKey</comment>
        <translation>Tecla del joystick por teclado:</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>txReportYes</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>txReportNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>txReportSwitch</comment>
        <translation>Pulsador</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>txReportType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>txReportAction</comment>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>txReportParameter</comment>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>txReportOutput</comment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bluetooth enabled</source>
        <comment>txReportBluetoothEnabled</comment>
        <translation>Bluetooth activado</translation>
    </message>
    <message>
        <source>Bluetooth device</source>
        <comment>txReportBluetoothDevice</comment>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Device type</source>
        <comment>txReportDeviceType</comment>
        <translation>Tipo de dispositivo</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not launch installer.</source>
        <translation>No se ha podido iniciar el instalador.</translation>
    </message>
    <message>
        <source>%1 says nothing usable</source>
        <translation>%1 no devuelve nada utilizable</translation>
    </message>
    <message>
        <source>HTTP %1 while GET %2</source>
        <translation>HTTP %1 al solicitar %2</translation>
    </message>
    <message>
        <source>Unusable file name in download address %1</source>
        <translation>Nombre de archivo no válido en la dirección de descarga %1</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Download timed out: no data for %1 seconds.</source>
        <translation>Tiempo de descarga agotado: sin datos durante %1 segundos.</translation>
    </message>
    <message>
        <source>Download refused: larger than %1 MiB.</source>
        <translation>Descarga rechazada: más de %1 MiB.</translation>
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
        <translation>uso: veltramx [OPCIÓN]

El Configurador Veltra MX encuentra un adaptador de entrada Veltra MX en su puerto serie
USB, lee su conjunto de perfiles, le permite editar los perfiles y los vuelve a escribir.
Las listas de perfiles se guardan y abren como archivos .profj, con o sin adaptador.
Solo se ejecuta un configurador por usuario: al iniciarlo de nuevo, la ventana abierta
pasa al primer plano.

Opciones:
  -h, --help     mostrar esta ayuda y salir
  --version      mostrar la versión y salir

También se aceptan las opciones propias de Qt, por ejemplo -platform NOMBRE.
veltramx-cli hace el mismo trabajo desde un shell o un script.
</translation>
    </message>
</context>
<context>
    <name>veltramx::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>veltramx::TConfiguratorShell</name>
    <message>
        <source>Save diagnostics log</source>
        <translation>Guardar el registro de diagnóstico</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>No se ha podido guardar el registro en %1.</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimir perfiles</translation>
    </message>
</context>
<context>
    <name>veltramx::TConnectionController</name>
    <message>
        <source>Error importing profile set: %1</source>
        <translation>Error al importar el conjunto de perfiles: %1</translation>
    </message>
    <message>
        <source>no valid answer to the system information request</source>
        <translation>sin respuesta válida a la solicitud de información del sistema</translation>
    </message>
    <message>
        <source>Command &quot;*GETPROFSET&quot; could not be sent (multiple attempts).</source>
        <translation>No se ha podido enviar el comando «*GETPROFSET» (varios intentos).</translation>
    </message>
    <message>
        <source>Start token &quot;*PROFSET&quot; was not found.</source>
        <translation>No se ha encontrado el marcador inicial «*PROFSET».</translation>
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
        <translation>El adaptador con sus ocho tomas de pulsador, su pantalla y sus botones frontales. Activar una toma prueba ese pulsador en el adaptador; activar un botón frontal lo pulsa en el adaptador.</translation>
    </message>
    <message>
        <source>Socket SW%1: try switch %1 on the Veltra MX</source>
        <translation>Toma SW%1: probar el pulsador %1 en el Veltra MX</translation>
    </message>
    <message>
        <source>Asks first, then performs the action of switch %1 on the adapter with the selected profile.</source>
        <translation>Pregunta primero y después ejecuta la acción del pulsador %1 en el adaptador con el perfil seleccionado.</translation>
    </message>
    <message>
        <source>Front button OK</source>
        <translation>Botón frontal OK</translation>
    </message>
    <message>
        <source>Front button Up</source>
        <translation>Botón frontal Arriba</translation>
    </message>
    <message>
        <source>Front button Down</source>
        <translation>Botón frontal Abajo</translation>
    </message>
    <message>
        <source>Presses this button on the Veltra MX.</source>
        <translation>Pulsa este botón en el Veltra MX.</translation>
    </message>
    <message>
        <source>The profile name on the adapter&apos;s display</source>
        <translation>El nombre del perfil en la pantalla del adaptador</translation>
    </message>
</context>
<context>
    <name>veltramx::TFormSplash</name>
    <message>
        <source>Every switch, your way.</source>
        <translation>Cada pulsador, a su manera.</translation>
    </message>
    <message>
        <source>Starting Veltra MX Configurator …</source>
        <translation>Iniciando el Configurador Veltra MX…</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputDevicesRow</name>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Desactívelo para ahorrar energía</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB input</source>
        <translation>Entrada USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth input</source>
        <translation>Entrada Bluetooth</translation>
    </message>
    <message>
        <source>Input Functions</source>
        <translation>Funciones de entrada</translation>
    </message>
    <message>
        <source>Configure input functions</source>
        <translation>Configurar las funciones de entrada</translation>
    </message>
    <message>
        <source>Input Devices (Mouse &amp; Keyboard)</source>
        <translation>Dispositivos de entrada (ratón y teclado)</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputPanel</name>
    <message>
        <source>Close the input settings (Escape)</source>
        <translation>Cerrar los ajustes de entrada (Esc)</translation>
    </message>
    <message>
        <source>Close input settings</source>
        <translation>Cerrar los ajustes de entrada</translation>
    </message>
    <message>
        <source>Input Configuration</source>
        <translation>Ajustes de entrada</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtro de temblor</translation>
    </message>
    <message>
        <source>Enable Tremor Filter</source>
        <translation>Activar el filtro de temblor</translation>
    </message>
    <message>
        <source>Mouse Tremor Filter:</source>
        <translation>Filtro de temblor del ratón:</translation>
    </message>
    <message>
        <source>Mouse tremor filter</source>
        <translation>Filtro de temblor del ratón</translation>
    </message>
    <message>
        <source>Mouse Button Filter:</source>
        <translation>Filtro de botones del ratón:</translation>
    </message>
    <message>
        <source>Mouse button filter</source>
        <translation>Filtro de botones del ratón</translation>
    </message>
    <message>
        <source>Keyboard Tremor Filter:</source>
        <translation>Filtro de temblor del teclado:</translation>
    </message>
    <message>
        <source>Keyboard tremor filter</source>
        <translation>Filtro de temblor del teclado</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Botones del ratón</translation>
    </message>
    <message>
        <source>Disable Mouse Buttons</source>
        <translation>Bloquear botones del ratón</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Disable the left mouse button</source>
        <translation>Desactivar el botón izquierdo del ratón</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Disable the middle mouse button</source>
        <translation>Desactivar el botón central del ratón</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Disable the right mouse button</source>
        <translation>Desactivar el botón derecho del ratón</translation>
    </message>
    <message>
        <source>Motion control</source>
        <translation>Control de movimiento</translation>
    </message>
    <message>
        <source>Enable Motion Control</source>
        <translation>Control de movimiento</translation>
    </message>
    <message>
        <source>Motion control key</source>
        <translation>Tecla del control de movimiento</translation>
    </message>
    <message>
        <source>Joystick mode</source>
        <translation>Modo joystick</translation>
    </message>
    <message>
        <source>Enable Joystick Mode</source>
        <translation>Modo joystick</translation>
    </message>
    <message>
        <source>Joystick mode key</source>
        <translation>Tecla del modo joystick</translation>
    </message>
    <message>
        <source>0 switches this filter off, 10 filters most.</source>
        <translation>0 desactiva este filtro; 10 filtra al máximo.</translation>
    </message>
    <message>
        <source>While key is pressed</source>
        <translation>Mientras se pulsa la tecla</translation>
    </message>
    <message>
        <source>Toggle on key press</source>
        <translation>Alternar al pulsar la tecla</translation>
    </message>
    <message>
        <source>Select Key:</source>
        <translation>Elegir tecla:</translation>
    </message>
</context>
<context>
    <name>veltramx::TKeyCaptureEdit</name>
    <message>
        <source>Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations with the Super (Windows) key, cannot be captured here on this desktop (Wayland).</source>
        <translation>Las combinaciones que el escritorio reserva para sí, como Alt+F4, Alt+Tab y las que usan la tecla Súper (Windows), no se pueden capturar aquí en este escritorio (Wayland).</translation>
    </message>
    <message>
        <source>Press the key combination to capture it; every key is captured, Tab too. Ctrl+Tab moves on to the next control, Ctrl+Shift+Tab back.</source>
        <translation>Pulse la combinación de teclas para capturarla; se captura cualquier tecla, también Tab. Ctrl+Tab pasa al control siguiente y Ctrl+Mayús+Tab vuelve atrás.</translation>
    </message>
</context>
<context>
    <name>veltramx::TMainform</name>
    <message>
        <source>Veltra MX Configurator</source>
        <translation>Configurador Veltra MX</translation>
    </message>
    <message>
        <source>No Veltra MX connected</source>
        <translation>Ningún Veltra MX conectado</translation>
    </message>
    <message>
        <source>Room left in the profile name</source>
        <translation>Espacio restante en el nombre del perfil</translation>
    </message>
    <message>
        <source>The current profile has been changed. Do you want to save the changes?</source>
        <translation>El perfil actual se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>Save to Device: %1.</source>
        <translation>Envío al adaptador: %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Saved to Veltra MX: read back and verified.</source>
        <translation>Guardado en el Veltra MX: releído y verificado.</translation>
    </message>
    <message>
        <source>Characters left: %1</source>
        <translation>Caracteres restantes: %1</translation>
    </message>
    <message>
        <source>No characters left: the Veltra MX shows %1 at most</source>
        <translation>No quedan caracteres: el Veltra MX muestra %1 como máximo</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved. Save them to the Veltra MX first?</source>
        <translation>La lista de perfiles tiene cambios sin guardar. ¿Desea guardarlos primero en el Veltra MX?</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved, and no Veltra MX is connected. Save them to a file first?</source>
        <translation>La lista de perfiles tiene cambios sin guardar y no hay ningún Veltra MX conectado. ¿Desea guardarlos primero en un archivo?</translation>
    </message>
    <message>
        <source>Save to Device</source>
        <translation>Enviar al adaptador</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>Guardar en un archivo…</translation>
    </message>
    <message>
        <source>The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? Cancel keeps the changes without saving them.</source>
        <translation>Se ha leído el Veltra MX. Sus perfiles sustituirían los cambios sin guardar de la lista. ¿Desea guardar la lista en el Veltra MX o descartar los cambios y mostrar los perfiles del Veltra MX? «Cancelar» conserva los cambios sin guardarlos.</translation>
    </message>
    <message>
        <source>No Veltra MX is connected. The profiles were not saved to the device.</source>
        <translation>No hay ningún Veltra MX conectado. Los perfiles no se han guardado en el dispositivo.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>¿Eliminar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? These switches change to it and will then do nothing: %2.</source>
        <translation>¿Eliminar el perfil «%1»? Estos pulsadores cambian a él y después no harán nada: %2.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Settings of the selected switch or of the inputs</source>
        <translation>Ajustes del pulsador seleccionado o de las entradas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the switch configuration</source>
        <translation>Copiar la configuración del pulsador</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Profiles to file</source>
        <translation>Guardar los perfiles en un archivo</translation>
    </message>
    <message>
        <source>Save profiles to a file</source>
        <translation>Guardar los perfiles en un archivo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Load profiles from file</source>
        <translation>Cargar perfiles desde un archivo</translation>
    </message>
    <message>
        <source>Load profiles from a file</source>
        <translation>Cargar perfiles desde un archivo</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimir perfiles</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Imprimir la configuración de los perfiles (PDF)</translation>
    </message>
    <message>
        <source>Print profiles (PDF report)</source>
        <translation>Imprimir los perfiles (informe PDF)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>Avanz.</translation>
    </message>
    <message>
        <source>Advanced functions (restart, factory reset, firmware update)</source>
        <translation>Funciones avanzadas (reinicio, restablecimiento de fábrica, actualización del firmware)</translation>
    </message>
    <message>
        <source>Advanced functions: restart, factory reset, firmware update</source>
        <translation>Funciones avanzadas: reinicio, restablecimiento de fábrica, actualización del firmware</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>High contrast colours</source>
        <translation>Colores de alto contraste</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Load from Device</source>
        <translation>Leer el adaptador</translation>
    </message>
    <message>
        <source>Load profiles from device</source>
        <translation>Cargar los perfiles desde el dispositivo</translation>
    </message>
    <message>
        <source>Save profiles to device</source>
        <translation>Guardar los perfiles en el dispositivo</translation>
    </message>
    <message>
        <source>Paste a switch configuration (not available)</source>
        <translation>Pegar una configuración de pulsador (no disponible)</translation>
    </message>
    <message>
        <source>Serial port of the Veltra MX</source>
        <translation>Puerto serie del Veltra MX</translation>
    </message>
    <message>
        <source>Port of the Veltra MX</source>
        <translation>Puerto del Veltra MX</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Sin puerto</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>No profiles yet.

Connect a Veltra MX, or load a profile file.</source>
        <translation>Todavía no hay perfiles.

Conecte un Veltra MX o abra un archivo de perfiles.</translation>
    </message>
    <message>
        <source>Add new profile</source>
        <translation>Añadir un perfil nuevo</translation>
    </message>
    <message>
        <source>Delete selected profile</source>
        <translation>Eliminar el perfil seleccionado</translation>
    </message>
    <message>
        <source>Move profile up</source>
        <translation>Subir el perfil</translation>
    </message>
    <message>
        <source>Move profile down</source>
        <translation>Bajar el perfil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nombre del perfil:</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>The adapter&apos;s display cannot show %1</source>
        <translation>La pantalla del adaptador no puede mostrar %1</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Veltra MX and its switches</source>
        <translation>El Veltra MX y sus pulsadores</translation>
    </message>
    <message>
        <source>Switch Motion:</source>
        <translation>Movimiento por pulsador:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Switch motion speed</source>
        <translation>Velocidad del movimiento por pulsador</translation>
    </message>
    <message>
        <source>How fast the pointer moves</source>
        <translation>Lo rápido que se mueve el puntero</translation>
    </message>
    <message>
        <source>Accel</source>
        <translation>Acel.</translation>
    </message>
    <message>
        <source>Switch motion acceleration</source>
        <translation>Aceleración del movimiento por pulsador</translation>
    </message>
    <message>
        <source>How smoothly the pointer speeds up (0 = off)</source>
        <translation>Con qué suavidad acelera el puntero (0 = desactivado)</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Control siguiente o anterior</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Leave a key field (Tab is captured there as a key)</source>
        <translation>Salir de un campo de tecla (allí Tab se captura como tecla)</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Mayús+Tab</translation>
    </message>
    <message>
        <source>Press the focused button, switch socket or front button</source>
        <translation>Pulsar el botón, la toma de pulsador o el botón frontal que tiene el foco</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Choose in a list or field</source>
        <translation>Elegir en una lista o un campo</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Flecha arriba, Flecha abajo</translation>
    </message>
    <message>
        <source>Close the switch or input settings</source>
        <translation>Cerrar los ajustes del pulsador o de entrada</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Save the diagnostics log for a support request</source>
        <translation>Guardar el registro de diagnóstico para una solicitud de asistencia</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Mayús+L</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language, keyboard layout and colours</source>
        <translation>Idioma, distribución del teclado y colores</translation>
    </message>
    <message>
        <source>Settings: language, keyboard layout and colours</source>
        <translation>Configuración: idioma, distribución del teclado y colores</translation>
    </message>
    <message>
        <source>Save profiles</source>
        <translation>Guardar perfiles</translation>
    </message>
    <message>
        <source>Load profiles</source>
        <translation>Abrir perfiles</translation>
    </message>
    <message>
        <source>Veltra MX profiles (*.profj)</source>
        <translation>Perfiles de Veltra MX (*.profj)</translation>
    </message>
    <message>
        <source>Switch scanning</source>
        <translation>Barrido con conmutador</translation>
    </message>
    <message>
        <source>Switch scanning on or off</source>
        <translation>Activar o desactivar el barrido con conmutador</translation>
    </message>
</context>
<context>
    <name>veltramx::TOutputRow</name>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Standard (BT/USB)</source>
        <translation>Estándar (BT/USB)</translation>
    </message>
    <message>
        <source>Gamepad (USB)</source>
        <translation>Mando (USB)</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Modo de salida</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Desactívelo para ahorrar energía</translation>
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
        <translation>%1: SW%2 (pulsación larga)</translation>
    </message>
    <message>
        <source>The file %1 was not loaded: %2. The profile list is unchanged.</source>
        <translation>No se ha cargado el archivo %1: %2. La lista de perfiles no ha cambiado.</translation>
    </message>
    <message>
        <source>There are no profiles to save.</source>
        <translation>No hay perfiles que guardar.</translation>
    </message>
    <message>
        <source>The profiles are still being written to the Veltra MX. Try again when it is done.</source>
        <translation>Los perfiles todavía se están escribiendo en el Veltra MX. Vuelva a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>veltramx::TSettingsWindow</name>
    <message>
        <source>German (Germany)</source>
        <translation>Alemán (Alemania)</translation>
    </message>
    <message>
        <source>English (United Kingdom)</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglés (Estados Unidos)</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Francés (Francia)</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italiano (Italia)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language of the window</source>
        <translation>Idioma de la ventana</translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Como el escritorio (%1)</translation>
    </message>
    <message>
        <source>Keyboard layout of the computer the Veltra MX is plugged into</source>
        <translation>Distribución del teclado del ordenador al que está conectado el Veltra MX</translation>
    </message>
    <message>
        <source>The Veltra MX sends keys, not letters: the computer it is plugged into turns them into letters by its own keyboard layout. Choose that layout here, so that the key names and typed texts shown here are what that computer will type.</source>
        <translation>El Veltra MX envía teclas, no letras: el ordenador al que está conectado las convierte en letras según su propia distribución del teclado. Elija aquí esa distribución para que los nombres de teclas y los textos que se muestran aquí coincidan con lo que escribirá ese ordenador.</translation>
    </message>
    <message>
        <source>Keyboard layout of the target computer</source>
        <translation>Distribución del teclado del ordenador de destino</translation>
    </message>
    <message>
        <source>As the language of the window</source>
        <translation>Como el idioma de la ventana</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>veltramx::TShortcutHelpWindow</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Everything in the window can be reached with the keyboard.</source>
        <translation>Todo lo que hay en la ventana se puede alcanzar con el teclado.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>veltramx::TSpinBox</name>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Disminuir: %1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar: %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TSwitchPanel</name>
    <message>
        <source>Close the switch settings (Escape)</source>
        <translation>Cerrar los ajustes del pulsador (Esc)</translation>
    </message>
    <message>
        <source>Close switch settings</source>
        <translation>Cerrar los ajustes del pulsador</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <translation>Ajustes del pulsador</translation>
    </message>
    <message>
        <source>Activation:</source>
        <translation>Activación:</translation>
    </message>
    <message>
        <source>Short press</source>
        <translation>Pulsación corta</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pulsación larga</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Switch %1 type</source>
        <translation>Tipo del pulsador %1</translation>
    </message>
    <message>
        <source>Key combination of switch %1</source>
        <translation>Combinación de teclas del pulsador %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TformSysInfo</name>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Profile storage in use</source>
        <translation>Memoria de perfiles en uso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Update Veltra MX available</source>
        <translation>Actualización del Veltra MX disponible</translation>
    </message>
    <message>
        <source>Profile storage</source>
        <translation>Memoria de perfiles</translation>
    </message>
    <message>
        <source>Main System</source>
        <translation>Sistema principal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Build type</source>
        <translation>Tipo de compilación</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Fecha de compilación</translation>
    </message>
    <message>
        <source>Profile format</source>
        <translation>Formato de perfil</translation>
    </message>
    <message>
        <source>USB Host Subsystem</source>
        <translation>Subsistema host USB</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>FW version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Storage error %1</source>
        <translation>Error de memoria %1</translation>
    </message>
    <message>
        <source>Storage info n/a</source>
        <translation>Información de memoria no disponible</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSetupWizard</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Profile set</source>
        <translation>Conjunto de perfiles</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Device reports no profile set. Select language and load a factory profile set.</source>
        <translation>El dispositivo no indica ningún conjunto de perfiles. Elija el idioma y cargue un conjunto de perfiles de fábrica.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Factory profile (device)</source>
        <translation>Perfil de fábrica (dispositivo)</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSpecial</name>
    <message>
        <source>Progress of the update</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>Funciones avanzadas</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimir perfiles</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Imprimir la configuración de los perfiles (PDF)</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Reiniciar el dispositivo</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecimiento de fábrica</translation>
    </message>
    <message>
        <source>Update USBH</source>
        <translation>Actualizar USBH</translation>
    </message>
    <message>
        <source>Choose firmware file (ZIP or BIN)</source>
        <translation>Elegir el archivo de firmware (ZIP o BIN)</translation>
    </message>
    <message>
        <source>Firmware package (*.zip);;Binary image (*.bin);;All files (*)</source>
        <translation>Paquete de firmware (*.zip);;Imagen binaria (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reset the device to its factory settings?
All profiles on the device will be replaced.</source>
        <translation>¿Restablecer el dispositivo a los ajustes de fábrica?
Se sustituirán todos los perfiles del dispositivo.</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmWebUpdate</name>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::Items</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation>%1 (ahora %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TCharacterBoard</name>
    <message>
        <source>Character board</source>
        <translation>Teclado de caracteres</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Borrar el último carácter</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Capital letters on or off</source>
        <translation>Mayúsculas sí o no</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Space, delete, done</source>
        <translation>Espacio, borrar, hecho</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Dígito %1</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Sign %1</source>
        <translation>Signo %1</translation>
    </message>
    <message>
        <source>Punctuation and signs</source>
        <translation>Puntuación y signos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added here.</source>
        <translation>«%1» no se puede añadir aquí.</translation>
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
        <translation>Mayús</translation>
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
        <translation>Teclado de teclas</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Character keys</source>
        <translation>Teclas de caracteres</translation>
    </message>
    <message>
        <source>Named keys</source>
        <translation>Teclas con nombre</translation>
    </message>
    <message>
        <source>Clear, done</source>
        <translation>Vaciar, hecho</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear the key combination</source>
        <translation>Vaciar la combinación de teclas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanBoard</name>
    <message>
        <source>Chosen so far</source>
        <translation>Elegido hasta ahora</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanSettingsPanel</name>
    <message>
        <source>Switch scanning</source>
        <translation>Barrido con conmutador</translation>
    </message>
    <message>
        <source>The highlight walks through the window and the user&apos;s switches move it and select</source>
        <translation>El marco recorre la ventana; los conmutadores del usuario lo mueven y seleccionan</translation>
    </message>
    <message>
        <source>Automatic: the highlight moves by itself, one switch selects</source>
        <translation>Automático: el marco avanza solo, un conmutador selecciona</translation>
    </message>
    <message>
        <source>Step: one switch moves the highlight, a second one selects</source>
        <translation>Paso a paso: un conmutador mueve el marco, otro selecciona</translation>
    </message>
    <message>
        <source>Scanning mode</source>
        <translation>Modo de barrido</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Time the highlight stays on each item</source>
        <translation>Tiempo que el marco permanece en cada elemento</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Key of the select switch</source>
        <translation>Tecla del conmutador de selección</translation>
    </message>
    <message>
        <source>Select switch:</source>
        <translation>Conmutador de selección:</translation>
    </message>
    <message>
        <source>Key of the move switch (step scanning)</source>
        <translation>Tecla del conmutador de avance (paso a paso)</translation>
    </message>
    <message>
        <source>Move switch:</source>
        <translation>Conmutador de avance:</translation>
    </message>
    <message>
        <source>Short sound on each step</source>
        <translation>Sonido breve en cada paso</translation>
    </message>
    <message>
        <source>The select and the move switch need different keys; the change was not made.</source>
        <translation>Los conmutadores de selección y de avance necesitan teclas distintas; el cambio no se ha hecho.</translation>
    </message>
</context>
</TS>
