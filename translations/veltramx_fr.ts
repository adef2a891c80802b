<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DeviceProtocol</name>
    <message>
        <source>Device firmware too old. Please install version 1.1.3 or newer and reconnect.</source>
        <translation>Le micrologiciel de l&apos;appareil est trop ancien. Veuillez installer la version 1.1.3 ou une version plus récente, puis reconnecter l&apos;appareil.</translation>
    </message>
    <message>
        <source>Profile-set length could not be read.</source>
        <translation>La longueur du jeu de profils n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Profile-set data could not be read.</source>
        <translation>Les données du jeu de profils n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>End token &quot;*END&quot; could not be read.</source>
        <translation>Le marqueur de fin «&#xa0;*END&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Profile set could not be parsed.</source>
        <translation>Le jeu de profils n&apos;a pas pu être analysé.</translation>
    </message>
    <message>
        <source>Invalid profile-set length: %1</source>
        <translation>Longueur du jeu de profils non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected end token (expected &quot;*END&quot;).</source>
        <translation>Marqueur de fin inattendu (attendu&#xa0;: «&#xa0;*END&#xa0;»).</translation>
    </message>
    <message>
        <source>The profile-set image is empty.</source>
        <translation>L&apos;image du jeu de profils est vide.</translation>
    </message>
    <message>
        <source>The profile set is too large for the device (%1 bytes, at most %2). Remove profiles or shorten key sequences, then save again.</source>
        <translation>Le jeu de profils est trop volumineux pour l&apos;appareil (%1 octets, %2 au maximum). Supprimez des profils ou raccourcissez des séquences de touches, puis enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>[OEM KeyCode: %1]</source>
        <translation>[Code de touche OEM&#xa0;: %1]</translation>
    </message>
    <message>
        <source>[NumPad Op: %1]</source>
        <translation>[Opérateur du pavé numérique&#xa0;: %1]</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. num.</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Device is restarting.</source>
        <translation>L&apos;appareil redémarre.</translation>
    </message>
    <message>
        <source>Device restarted and reconnected on %1</source>
        <translation>Appareil redémarré et reconnecté sur %1</translation>
    </message>
    <message>
        <source>Restart ok, reconnect failed: %1</source>
        <translation>Redémarrage réussi, échec de la reconnexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Factory reset.</source>
        <translation>Réinitialisation aux paramètres d&apos;usine.</translation>
    </message>
    <message>
        <source>Factory reset completed, reconnected on %1</source>
        <translation>Réinitialisation d&apos;usine terminée, reconnecté sur %1</translation>
    </message>
    <message>
        <source>Factory reset ok, reconnect failed: %1</source>
        <translation>Réinitialisation d&apos;usine réussie, échec de la reconnexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Flashing tool (mcumgr-client) not found. Please copy it into the &quot;fwupdate&quot; folder.</source>
        <translation>Outil de flashage (mcumgr-client) introuvable. Veuillez le copier dans le dossier «&#xa0;fwupdate&#xa0;».</translation>
    </message>
    <message>
        <source>Flashing tool not found: %1</source>
        <translation>Outil de flashage introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Flashing tool %1 cannot be run: it is not executable. Make it executable (chmod +x) or copy it again.</source>
        <translation>L&apos;outil de flashage %1 ne peut pas être lancé&#xa0;: il n&apos;est pas exécutable. Rendez-le exécutable (chmod +x) ou copiez-le à nouveau.</translation>
    </message>
    <message>
        <source>Flashing tool is not executable: %1</source>
        <translation>L&apos;outil de flashage n&apos;est pas exécutable&#xa0;: %1</translation>
    </message>
    <message>
        <source>No firmware package given.</source>
        <translation>Aucun paquet de micrologiciel indiqué.</translation>
    </message>
    <message>
        <source>No *.bin file found in the package.</source>
        <translation>Aucun fichier *.bin trouvé dans le paquet.</translation>
    </message>
    <message>
        <source>Manifest version: %1</source>
        <translation>Version du manifeste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Firmware image not found: %1</source>
        <translation>Image du micrologiciel introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bootloader port not found. Please set the device to MCUboot mode manually.</source>
        <translation>Port du chargeur de démarrage introuvable. Veuillez passer l&apos;appareil en mode MCUboot manuellement.</translation>
    </message>
    <message>
        <source>No bootloader COM port found (VID %1 / PID %2).</source>
        <translation>Aucun port COM de chargeur de démarrage trouvé (VID %1 / PID %2).</translation>
    </message>
    <message>
        <source>ZIP unpacked – upload started…</source>
        <translation>ZIP décompressé – transfert lancé…</translation>
    </message>
    <message>
        <source>Upload started…</source>
        <translation>Transfert lancé…</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the upload within %1 s and was stopped.</source>
        <translation>L&apos;outil de flashage mcumgr-client n&apos;a pas terminé le transfert en %1 s et a été arrêté.</translation>
    </message>
    <message>
        <source>Upload failed (exit code %1). Please check the log.</source>
        <translation>Échec du transfert (code de sortie %1). Veuillez consulter le journal.</translation>
    </message>
    <message>
        <source>The flashing tool mcumgr-client did not finish the reset within %1 s and was stopped.</source>
        <translation>L&apos;outil de flashage mcumgr-client n&apos;a pas terminé le redémarrage en %1 s et a été arrêté.</translation>
    </message>
    <message>
        <source>Upload completed and device has been reset.</source>
        <translation>Transfert terminé, l&apos;appareil a été redémarré.</translation>
    </message>
    <message>
        <source>The adapter did not come back as the application after the update.</source>
        <translation>Après la mise à jour, l&apos;adaptateur n&apos;est pas revenu en mode application.</translation>
    </message>
    <message>
        <source>Reconnect failed: %1</source>
        <translation>Échec de la reconnexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reconnect failed: the adapter on %1 does not answer.</source>
        <translation>Échec de la reconnexion&#xa0;: l&apos;adaptateur sur %1 ne répond pas.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2.</source>
        <translation>Reconnecté sur %1&#xa0;: micrologiciel %2.</translation>
    </message>
    <message>
        <source>Reconnected on %1: firmware %2, before %3.</source>
        <translation>Reconnecté sur %1&#xa0;: micrologiciel %2, auparavant %3.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a ZIP file</source>
        <translation>ce n&apos;est pas un fichier ZIP</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>l&apos;archive est endommagée</translation>
    </message>
    <message>
        <source>the compression method is not supported</source>
        <translation>la méthode de compression n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>encrypted entries are not supported</source>
        <translation>les entrées chiffrées ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>impossible de créer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>entry larger than stated: %1</source>
        <translation>entrée plus grande qu&apos;indiqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>the package unpacks to more than %1</source>
        <translation>le paquet décompressé dépasse %1</translation>
    </message>
    <message>
        <source>entry outside the target folder: %1</source>
        <translation>entrée hors du dossier cible&#xa0;: %1</translation>
    </message>
    <message>
        <source>symbolic links are not allowed in the package: %1</source>
        <translation>les liens symboliques ne sont pas autorisés dans le paquet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not unpack the ZIP file: %1</source>
        <translation>Impossible de décompresser le fichier ZIP&#xa0;: %1</translation>
    </message>
    <message>
        <source>the manifest names a file outside the package: %1</source>
        <translation>le manifeste désigne un fichier hors du paquet&#xa0;: %1</translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Une mise à jour du micrologiciel est déjà en cours.</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annulé. %1</translation>
    </message>
    <message>
        <source>port %1 could not be opened</source>
        <translation>le port %1 n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The adapter runs its application on %1.</source>
        <translation>L&apos;adaptateur exécute son application sur %1.</translation>
    </message>
    <message>
        <source>The adapter is in its bootloader on %1: start the firmware update again, it finds the bootloader by itself.</source>
        <translation>L&apos;adaptateur est dans son chargeur de démarrage sur %1&#xa0;: relancez la mise à jour du micrologiciel, elle trouvera le chargeur de démarrage d&apos;elle-même.</translation>
    </message>
    <message>
        <source>The adapter is not to be found: unplug it and plug it in again.</source>
        <translation>L&apos;adaptateur est introuvable&#xa0;: débranchez-le puis rebranchez-le.</translation>
    </message>
    <message>
        <source>The adapter did not restart: no port is known.</source>
        <translation>L&apos;adaptateur n&apos;a pas redémarré&#xa0;: aucun port n&apos;est connu.</translation>
    </message>
    <message>
        <source>The adapter did not restart: it went away and has not come back. %1</source>
        <translation>L&apos;adaptateur n&apos;a pas redémarré&#xa0;: il s&apos;est déconnecté et n&apos;est pas revenu. %1</translation>
    </message>
    <message>
        <source>The adapter did not restart: its port %1 did not go away.</source>
        <translation>L&apos;adaptateur n&apos;a pas redémarré&#xa0;: son port %1 n&apos;a pas disparu.</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>VNC2 Firmware Update</source>
        <translation>Mise à jour du micrologiciel VNC2</translation>
    </message>
    <message>
        <source>%1 is not executable: %2</source>
        <translation>Impossible d&apos;exécuter %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not executable</source>
        <translation>impossible d&apos;exécuter %1</translation>
    </message>
    <message>
        <source>%1 not found: %2</source>
        <translation>Impossible de trouver %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>Flashing tool</source>
        <translation>l&apos;outil de flashage</translation>
    </message>
    <message>
        <source>ROM file</source>
        <translation>le fichier ROM</translation>
    </message>
    <message>
        <source>Bridge enabled – flashing starts…</source>
        <translation>Pont activé – le flashage commence…</translation>
    </message>
    <message>
        <source>The flashing tool USBH_Flasher did not finish within %1 s and was stopped.</source>
        <translation>L&apos;outil de flashage USBH_Flasher n&apos;a pas terminé en %1 s et a été arrêté.</translation>
    </message>
    <message>
        <source>VNC2 update failed (exit code %1).</source>
        <translation>Échec de la mise à jour VNC2 (code de sortie %1).</translation>
    </message>
    <message>
        <source>Update completed successfully.</source>
        <translation>Mise à jour terminée avec succès.</translation>
    </message>
    <message>
        <source>Could not reopen the port: %1</source>
        <translation>Impossible de rouvrir le port&#xa0;: %1</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Connexion série</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The serial port is not known.</source>
        <translation>Le port série n&apos;est pas connu.</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>Veltra MX Profiles</source>
        <translation>Profils Veltra MX</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Le document PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The PDF document could not be finished.</source>
        <translation>Le document PDF n&apos;a pas pu être terminé.</translation>
    </message>
    <message>
        <source>There are no profiles.</source>
        <translation>Il n&apos;y a aucun profil.</translation>
    </message>
</context>
<context>
    <name>ProfileSetList</name>
    <message>
        <source>Profile set %1</source>
        <translation>Jeu de profils %1</translation>
    </message>
</context>
<context>
    <name>SerialPortHelper</name>
    <message>
        <source>no serial port selected</source>
        <translation>aucun port série sélectionné</translation>
    </message>
    <message>
        <source>no permission to open %1: add your user to the dialout group (then log in again), or install the udev rule data/udev/70-veltramx.rules (see README, &quot;Serial port permission&quot;)</source>
        <translation>pas d&apos;autorisation pour ouvrir %1&#xa0;: ajoutez votre utilisateur au groupe dialout (puis reconnectez-vous) ou installez la règle udev data/udev/70-veltramx.rules (voir le README, «&#xa0;Serial port permission&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter connected?</source>
        <translation>%1 n&apos;existe pas&#xa0;: l&apos;adaptateur est-il branché&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>SwitchTexts</name>
    <message>
        <source>Button %1 %2</source>
        <translation>Bouton %1 %2</translation>
    </message>
    <message>
        <source>Switch %1: %2</source>
        <translation>Contacteur %1 : %2</translation>
    </message>
</context>
<context>
    <name>TProfileSetWrite</name>
    <message>
        <source>the adapter is not connected</source>
        <translation>l&apos;adaptateur n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>the adapter does not answer; unplug it and plug it in again</source>
        <translation>l&apos;adaptateur ne répond pas&#xa0;; débranchez-le puis rebranchez-le</translation>
    </message>
    <message>
        <source>the adapter takes no data</source>
        <translation>l&apos;adaptateur n&apos;accepte aucune donnée</translation>
    </message>
    <message>
        <source>no answer to the read-back</source>
        <translation>aucune réponse à la relecture</translation>
    </message>
    <message>
        <source>the adapter holds no profile set</source>
        <translation>l&apos;adaptateur ne contient aucun jeu de profils</translation>
    </message>
    <message>
        <source>the adapter holds a different profile set</source>
        <translation>l&apos;adaptateur contient un autre jeu de profils</translation>
    </message>
    <message>
        <source>written, read back and verified</source>
        <translation>écrit, relu et vérifié</translation>
    </message>
    <message>
        <source>nothing was sent</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>the set was sent but could not be read back: the adapter probably holds the new set</source>
        <translation>le jeu a été envoyé mais n&apos;a pas pu être relu&#xa0;: l&apos;adaptateur contient probablement le nouveau jeu</translation>
    </message>
    <message>
        <source>the write was cut short: unplug the adapter and plug it in again before the next try</source>
        <translation>l&apos;écriture a été interrompue&#xa0;: débranchez puis rebranchez l&apos;adaptateur avant le prochain essai</translation>
    </message>
    <message>
        <source>verify failed</source>
        <translation>échec de la vérification</translation>
    </message>
</context>
<context>
    <name>TextCatalogue</name>
    <message>
        <source>Connected to Veltra MX</source>
        <comment>txNotifyConnected</comment>
        <translation>Connecté au Veltra MX</translation>
    </message>
    <message>
        <source>Disconnected from Veltra MX!</source>
        <comment>txNotifyDisconnected</comment>
        <translation>Déconnecté du Veltra MX&#xa0;!</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>txSummarySequence</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>→ Next Profile</source>
        <comment>txSummaryNextProfile</comment>
        <translation>→ Profil suivant</translation>
    </message>
    <message>
        <source>→ Previous Profile</source>
        <comment>txSummaryPreviousProfile</comment>
        <translation>→ Profil précédent</translation>
    </message>
    <message>
        <source>→ (Invalid Profile)</source>
        <comment>txSummaryInvalidProfile</comment>
        <translation>→ (Profil non valide)</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>txSummaryProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>txTypeUnknown</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txTypeNone</comment>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Key Combi</source>
        <comment>txTypeKeyCombi</comment>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Key Sequence</source>
        <comment>txTypeKeySequence</comment>
        <translation>Séquence de touches</translation>
    </message>
    <message>
        <source>Mouse Move</source>
        <comment>txTypeMouseMove</comment>
        <translation>Déplacement de la souris</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <comment>txTypeMouseButton</comment>
        <translation>Bouton de la souris</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <comment>txTypeMouseWheel</comment>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Gamepad Move</source>
        <comment>txTypeGamepadMove</comment>
        <translation>Déplacement de la manette</translation>
    </message>
    <message>
        <source>Gamepad Button</source>
        <comment>txTypeGamepadButton</comment>
        <translation>Bouton de la manette</translation>
    </message>
    <message>
        <source>Gamepad Hat Switch</source>
        <comment>txTypeGamepadHatSwitch</comment>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <source>Change Profile</source>
        <comment>txTypeChangeProfile</comment>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Tremor Filter</source>
        <comment>txTypeTremorFilter</comment>
        <translation>Filtre anti-tremblements</translation>
    </message>
    <message>
        <source>Consumer Control</source>
        <comment>txTypeConsumerControl</comment>
        <translation>Touche média/système</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txDirLeft</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txDirRight</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txDirUp</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txDirDown</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up-Right</source>
        <comment>txDirUpRight</comment>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Down-Right</source>
        <comment>txDirDownRight</comment>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Down-Left</source>
        <comment>txDirDownLeft</comment>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Up-Left</source>
        <comment>txDirUpLeft</comment>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <comment>txWheelScrollUp</comment>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <comment>txWheelScrollDown</comment>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txBehaviorSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txBehaviorDouble</comment>
        <translation>Double</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txBehaviorToggle</comment>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Toggle filter</source>
        <comment>txTremorToggle</comment>
        <translation>Basculer le filtre</translation>
    </message>
    <message>
        <source>Increase filter</source>
        <comment>txTremorIncrease</comment>
        <translation>Renforcer le filtre</translation>
    </message>
    <message>
        <source>Decrease filter</source>
        <comment>txTremorDecrease</comment>
        <translation>Réduire le filtre</translation>
    </message>
    <message>
        <source>Enable filter</source>
        <comment>txTremorEnable</comment>
        <translation>Activer le filtre</translation>
    </message>
    <message>
        <source>Disable filter</source>
        <comment>txTremorDisable</comment>
        <translation>Désactiver le filtre</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txMouseButtonLeft</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txMouseButtonRight</comment>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txMouseButtonMiddle</comment>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Btn %d</source>
        <comment>txMouseButtonNumber</comment>
        <translation>Bouton %d</translation>
    </message>
    <message>
        <source>Switch %d Settings</source>
        <comment>txEditorSwitchSettings</comment>
        <translation>Réglages du contacteur %d</translation>
    </message>
    <message>
        <source>Perform action for switch %d on Veltra MX?</source>
        <comment>txEditorPerformAction</comment>
        <translation>Exécuter l&apos;action du contacteur %d sur le Veltra MX&#xa0;?</translation>
    </message>
    <message>
        <source>Profile Action:</source>
        <comment>txEditorProfileAction</comment>
        <translation>Action de profil&#xa0;:</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>txEditorProfileNext</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>txEditorProfilePrevious</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Specific</source>
        <comment>txEditorProfileSpecific</comment>
        <translation>Spécifique</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <comment>txEditorBehavior</comment>
        <translation>Comportement&#xa0;:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorBehaviorSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>txEditorBehaviorDouble</comment>
        <translation>Double</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorBehaviorToggle</comment>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txEditorButtonLeft</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txEditorButtonRight</comment>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txEditorButtonMiddle</comment>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Button 1</source>
        <comment>txEditorButton1</comment>
        <translation>Bouton 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <comment>txEditorButton2</comment>
        <translation>Bouton 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <comment>txEditorButton3</comment>
        <translation>Bouton 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <comment>txEditorButton4</comment>
        <translation>Bouton 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <comment>txEditorButton5</comment>
        <translation>Bouton 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <comment>txEditorButton6</comment>
        <translation>Bouton 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <comment>txEditorButton7</comment>
        <translation>Bouton 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <comment>txEditorButton8</comment>
        <translation>Bouton 8</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>txEditorMode</comment>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>txEditorModeSingle</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>txEditorModeToggle</comment>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Key:</source>
        <comment>txEditorKey</comment>
        <translation>Touche&#xa0;:</translation>
    </message>
    <message>
        <source>Key Sequence:</source>
        <comment>txEditorKeySequence</comment>
        <translation>Séquence de touches&#xa0;:</translation>
    </message>
    <message>
        <source>Button:</source>
        <comment>txEditorButton</comment>
        <translation>Bouton&#xa0;:</translation>
    </message>
    <message>
        <source>Target Profile:</source>
        <comment>txEditorTargetProfile</comment>
        <translation>Profil cible&#xa0;:</translation>
    </message>
    <message>
        <source>Action:</source>
        <comment>txEditorAction</comment>
        <translation>Action&#xa0;:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <comment>txEditorDirection</comment>
        <translation>Direction&#xa0;:</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>txEditorCategory</comment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Consumer Function</source>
        <comment>txEditorConsumerFunction</comment>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>txKeySpace</comment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>txKeyEnter</comment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>txKeyEsc</comment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>txKeyTab</comment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <comment>txKeyBackspace</comment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>txKeyInsert</comment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>txKeyDelete</comment>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>txKeyHome</comment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <comment>txKeyEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <comment>txKeyPageUp</comment>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <comment>txKeyPageDown</comment>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txKeyLeft</comment>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txKeyRight</comment>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>txKeyUp</comment>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>txKeyDown</comment>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <comment>txKeyLeftWindows</comment>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <comment>txKeyRightWindows</comment>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>Applications</source>
        <comment>txKeyApplications</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <comment>txKeyLeftCtrl</comment>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <comment>txKeyRightCtrl</comment>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <comment>txKeyLeftShift</comment>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <comment>txKeyRightShift</comment>
        <translation>Maj droite</translation>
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
        <translation>Maj+</translation>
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
        <translation>Envoie comme souris et clavier via USB et Bluetooth.</translation>
    </message>
    <message>
        <source>Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.</source>
        <comment>txOutputGamepadHint</comment>
        <translation>Envoie comme manette USB (par ex. pour la manette Xbox Adaptive Controller). Le Bluetooth est désactivé dans ce mode.</translation>
    </message>
    <message>
        <source>Standard USB/BT</source>
        <comment>txOutputStandard</comment>
        <translation>USB/BT standard</translation>
    </message>
    <message>
        <source>Gamepad USB</source>
        <comment>txOutputGamepad</comment>
        <translation>Manette USB</translation>
    </message>
    <message>
        <source>Checking for new app version...</source>
        <comment>txUpdateCheckingApp</comment>
        <translation>Recherche d&apos;une nouvelle version du programme…</translation>
    </message>
    <message>
        <source>Checking for new firmware...</source>
        <comment>txUpdateCheckingFirmware</comment>
        <translation>Recherche d&apos;un nouveau micrologiciel…</translation>
    </message>
    <message>
        <source>New app version found. Downloading...</source>
        <comment>txUpdateAppFound</comment>
        <translation>Nouvelle version du programme trouvée. Téléchargement…</translation>
    </message>
    <message>
        <source>No new app version. Checking for new firmware...</source>
        <comment>txUpdateNoAppCheckingFirmware</comment>
        <translation>Aucune nouvelle version du programme. Recherche d&apos;un nouveau micrologiciel…</translation>
    </message>
    <message>
        <source>New firmware found. Downloading...</source>
        <comment>txUpdateFirmwareFound</comment>
        <translation>Nouveau micrologiciel trouvé. Téléchargement…</translation>
    </message>
    <message>
        <source>No new updates available.</source>
        <comment>txUpdateNoUpdates</comment>
        <translation>Aucune nouvelle mise à jour disponible.</translation>
    </message>
    <message>
        <source>Download completed. Launching installer...</source>
        <comment>txUpdateLaunchingInstaller</comment>
        <translation>Téléchargement terminé. Lancement du programme d&apos;installation…</translation>
    </message>
    <message>
        <source>Firmware saved to:<byte value="xd"/>
%s</source>
        <comment>txUpdateFirmwareSaved</comment>
        <translation>Micrologiciel enregistré dans&#xa0;:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Could not copy firmware to target folder: %s</source>
        <comment>txUpdateFirmwareCopyFailed</comment>
        <translation>Impossible de copier le micrologiciel dans le dossier cible&#xa0;: %s</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <comment>txUpdateDownloadFailed</comment>
        <translation>Échec du téléchargement&#xa0;: %s</translation>
    </message>
    <message>
        <source>HTTP %d during download.</source>
        <comment>txUpdateHttpStatus</comment>
        <translation>HTTP %d pendant le téléchargement.</translation>
    </message>
    <message>
        <source>New app version available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskAppVersion</comment>
        <translation>Nouvelle version du programme disponible&#xa0;: %s<byte value="xd"/>
La télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>New app version available. Download now?</source>
        <comment>txUpdateAskApp</comment>
        <translation>Nouvelle version du programme disponible. La télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>New firmware available: %s<byte value="xd"/>
Download now?</source>
        <comment>txUpdateAskFirmwareVersion</comment>
        <translation>Nouveau micrologiciel disponible&#xa0;: %s<byte value="xd"/>
Le télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>New firmware available. Download now?</source>
        <comment>txUpdateAskFirmware</comment>
        <translation>Nouveau micrologiciel disponible. Le télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <comment>txReportSwitchConfiguration</comment>
        <translation>Configuration des contacteurs</translation>
    </message>
    <message>
        <source>Input functions</source>
        <comment>txReportInputFunctions</comment>
        <translation>Fonctions d&apos;entrée</translation>
    </message>
    <message>
        <source>USB enabled:</source>
        <comment>txReportUsbEnabled</comment>
        <translation>USB activé&#xa0;:</translation>
    </message>
    <message>
        <source>Bluetooth enabled:</source>
        <comment>txReportBluetoothEnabledField</comment>
        <translation>Bluetooth activé&#xa0;:</translation>
    </message>
    <message>
        <source>Tremor filter mouse movement:</source>
        <comment>txReportTremorMouseMovement</comment>
        <translation>Filtre anti-tremblements, déplacement de la souris&#xa0;:</translation>
    </message>
    <message>
        <source>Tremor filter mouse clicks:</source>
        <comment>txReportTremorMouseClicks</comment>
        <translation>Filtre anti-tremblements, clics de la souris&#xa0;:</translation>
    </message>
    <message>
        <source>Tremor filter keyboard:</source>
        <comment>txReportTremorKeyboard</comment>
        <translation>Filtre anti-tremblements, clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Mouse buttons disabled:</source>
        <comment>txReportMouseButtonsDisabled</comment>
        <translation>Boutons de la souris désactivés&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>txReportButtonsNone</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>txReportButtonLeft</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>txReportButtonRight</comment>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>txReportButtonMiddle</comment>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Keyboard motion control enabled:</source>
        <comment>txReportMotionControlEnabled</comment>
        <translation>Contrôle du mouvement au clavier activé&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard motion control toggle:</source>
        <comment>txReportMotionControlToggle</comment>
        <translation>Contrôle du mouvement au clavier en mode bascule&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard motion control key:</source>
        <comment>txReportMotionControlKey</comment>
        <translation>Touche du contrôle du mouvement au clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard joystick mode enabled:</source>
        <comment>txReportJoystickEnabled</comment>
        <translation>Mode joystick au clavier activé&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard joystick toggle:</source>
        <comment>txReportJoystickToggle</comment>
        <translation>Joystick au clavier en mode bascule&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard joystick key:</source>
        <comment>txReportJoystickKey</comment>
        <translation>Touche du joystick au clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>txReportYes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>txReportNo</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>txReportSwitch</comment>
        <translation>Contacteur</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>txReportType</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>txReportAction</comment>
        <translation>Action</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>txReportParameter</comment>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>txReportOutput</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Bluetooth enabled</source>
        <comment>txReportBluetoothEnabled</comment>
        <translation>Bluetooth activé</translation>
    </message>
    <message>
        <source>Bluetooth device</source>
        <comment>txReportBluetoothDevice</comment>
        <translation>Appareil Bluetooth</translation>
    </message>
    <message>
        <source>Device type</source>
        <comment>txReportDeviceType</comment>
        <translation>Type d&apos;appareil</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not launch installer.</source>
        <translation>Impossible de lancer le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>%1 says nothing usable</source>
        <translation>%1 ne renvoie rien d&apos;exploitable</translation>
    </message>
    <message>
        <source>HTTP %1 while GET %2</source>
        <translation>HTTP %1 lors de la requête de %2</translation>
    </message>
    <message>
        <source>Unusable file name in download address %1</source>
        <translation>Nom de fichier inutilisable dans l&apos;adresse de téléchargement %1</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Download timed out: no data for %1 seconds.</source>
        <translation>Délai de téléchargement dépassé&#xa0;: aucune donnée pendant %1 secondes.</translation>
    </message>
    <message>
        <source>Download refused: larger than %1 MiB.</source>
        <translation>Téléchargement refusé&#xa0;: plus de %1 Mio.</translation>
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
        <translation>usage : veltramx [OPTION]

Le Configurateur Veltra MX trouve un adaptateur d&apos;entrée Veltra MX sur son port série
USB, lit son jeu de profils, vous permet de modifier les profils et les réécrit. Les listes
de profils sont enregistrées et ouvertes en fichiers .profj, avec ou sans adaptateur.
Un seul configurateur fonctionne par utilisateur : le relancer met la fenêtre ouverte
au premier plan.

Options :
  -h, --help     afficher cette aide et quitter
  --version      afficher la version et quitter

Les options propres à Qt sont aussi acceptées, par exemple -platform NOM.
veltramx-cli fait le même travail depuis un shell ou un script.
</translation>
    </message>
</context>
<context>
    <name>veltramx::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>veltramx::TConfiguratorShell</name>
    <message>
        <source>Save diagnostics log</source>
        <translation>Enregistrer le journal de diagnostic</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>Le journal n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimer les profils</translation>
    </message>
</context>
<context>
    <name>veltramx::TConnectionController</name>
    <message>
        <source>Error importing profile set: %1</source>
        <translation>Erreur lors de l&apos;importation du jeu de profils&#xa0;: %1</translation>
    </message>
    <message>
        <source>no valid answer to the system information request</source>
        <translation>aucune réponse valide à la demande d&apos;informations système</translation>
    </message>
    <message>
        <source>Command &quot;*GETPROFSET&quot; could not be sent (multiple attempts).</source>
        <translation>La commande «&#xa0;*GETPROFSET&#xa0;» n&apos;a pas pu être envoyée (plusieurs tentatives).</translation>
    </message>
    <message>
        <source>Start token &quot;*PROFSET&quot; was not found.</source>
        <translation>Le marqueur de début «&#xa0;*PROFSET&#xa0;» est introuvable.</translation>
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
        <translation>L&apos;adaptateur avec ses huit prises de contacteur, son écran et ses boutons en façade. Activer une prise essaie ce contacteur sur l&apos;adaptateur ; activer un bouton en façade l&apos;actionne sur l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>Socket SW%1: try switch %1 on the Veltra MX</source>
        <translation>Prise SW%1 : essayer le contacteur %1 sur le Veltra MX</translation>
    </message>
    <message>
        <source>Asks first, then performs the action of switch %1 on the adapter with the selected profile.</source>
        <translation>Demande d&apos;abord confirmation, puis exécute l&apos;action du contacteur %1 sur l&apos;adaptateur avec le profil sélectionné.</translation>
    </message>
    <message>
        <source>Front button OK</source>
        <translation>Bouton en façade OK</translation>
    </message>
    <message>
        <source>Front button Up</source>
        <translation>Bouton en façade Haut</translation>
    </message>
    <message>
        <source>Front button Down</source>
        <translation>Bouton en façade Bas</translation>
    </message>
    <message>
        <source>Presses this button on the Veltra MX.</source>
        <translation>Actionne ce bouton sur le Veltra MX.</translation>
    </message>
    <message>
        <source>The profile name on the adapter&apos;s display</source>
        <translation>Le nom du profil sur l&apos;écran de l&apos;adaptateur</translation>
    </message>
</context>
<context>
    <name>veltramx::TFormSplash</name>
    <message>
        <source>Every switch, your way.</source>
        <translation>Chaque contacteur, à votre façon.</translation>
    </message>
    <message>
        <source>Starting Veltra MX Configurator …</source>
        <translation>Démarrage du Configurateur Veltra MX…</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputDevicesRow</name>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Désactiver pour économiser l&apos;énergie</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB input</source>
        <translation>Entrée USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth input</source>
        <translation>Entrée Bluetooth</translation>
    </message>
    <message>
        <source>Input Functions</source>
        <translation>Fonctions d&apos;entrée</translation>
    </message>
    <message>
        <source>Configure input functions</source>
        <translation>Configurer les fonctions d&apos;entrée</translation>
    </message>
    <message>
        <source>Input Devices (Mouse &amp; Keyboard)</source>
        <translation>Périphériques d&apos;entrée (souris et clavier)</translation>
    </message>
</context>
<context>
    <name>veltramx::TInputPanel</name>
    <message>
        <source>Close the input settings (Escape)</source>
        <translation>Fermer les réglages d&apos;entrée (Échap)</translation>
    </message>
    <message>
        <source>Close input settings</source>
        <translation>Fermer les réglages d&apos;entrée</translation>
    </message>
    <message>
        <source>Input Configuration</source>
        <translation>Réglages des entrées</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtre anti-tremblements</translation>
    </message>
    <message>
        <source>Enable Tremor Filter</source>
        <translation>Filtre anti-tremblements</translation>
    </message>
    <message>
        <source>Mouse Tremor Filter:</source>
        <translation>Tremblements souris :</translation>
    </message>
    <message>
        <source>Mouse tremor filter</source>
        <translation>Filtre anti-tremblements de la souris</translation>
    </message>
    <message>
        <source>Mouse Button Filter:</source>
        <translation>Filtre boutons souris :</translation>
    </message>
    <message>
        <source>Mouse button filter</source>
        <translation>Filtre des boutons de souris</translation>
    </message>
    <message>
        <source>Keyboard Tremor Filter:</source>
        <translation>Tremblements clavier :</translation>
    </message>
    <message>
        <source>Keyboard tremor filter</source>
        <translation>Filtre anti-tremblements du clavier</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Boutons de la souris</translation>
    </message>
    <message>
        <source>Disable Mouse Buttons</source>
        <translation>Bloquer les boutons souris</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Disable the left mouse button</source>
        <translation>Désactiver le bouton gauche de la souris</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Disable the middle mouse button</source>
        <translation>Désactiver le bouton du milieu de la souris</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Disable the right mouse button</source>
        <translation>Désactiver le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Motion control</source>
        <translation>Contrôle du mouvement</translation>
    </message>
    <message>
        <source>Enable Motion Control</source>
        <translation>Contrôle du mouvement</translation>
    </message>
    <message>
        <source>Motion control key</source>
        <translation>Touche du contrôle du mouvement</translation>
    </message>
    <message>
        <source>Joystick mode</source>
        <translation>Mode joystick</translation>
    </message>
    <message>
        <source>Enable Joystick Mode</source>
        <translation>Mode joystick</translation>
    </message>
    <message>
        <source>Joystick mode key</source>
        <translation>Touche du mode joystick</translation>
    </message>
    <message>
        <source>0 switches this filter off, 10 filters most.</source>
        <translation>0 désactive ce filtre, 10 filtre le plus.</translation>
    </message>
    <message>
        <source>While key is pressed</source>
        <translation>Tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Toggle on key press</source>
        <translation>Basculer à chaque appui</translation>
    </message>
    <message>
        <source>Select Key:</source>
        <translation>Choisir la touche :</translation>
    </message>
</context>
<context>
    <name>veltramx::TKeyCaptureEdit</name>
    <message>
        <source>Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations with the Super (Windows) key, cannot be captured here on this desktop (Wayland).</source>
        <translation>Les combinaisons que le bureau se réserve, comme Alt+F4, Alt+Tab et celles avec la touche Super (Windows), ne peuvent pas être saisies ici sur ce bureau (Wayland).</translation>
    </message>
    <message>
        <source>Press the key combination to capture it; every key is captured, Tab too. Ctrl+Tab moves on to the next control, Ctrl+Shift+Tab back.</source>
        <translation>Appuyez sur la combinaison de touches pour la saisir ; toutes les touches sont saisies, Tab aussi. Ctrl+Tab passe au contrôle suivant, Ctrl+Maj+Tab revient en arrière.</translation>
    </message>
</context>
<context>
    <name>veltramx::TMainform</name>
    <message>
        <source>Veltra MX Configurator</source>
        <translation>Configurateur Veltra MX</translation>
    </message>
    <message>
        <source>No Veltra MX connected</source>
        <translation>Aucun Veltra MX connecté</translation>
    </message>
    <message>
        <source>Room left in the profile name</source>
        <translation>Place restante dans le nom du profil</translation>
    </message>
    <message>
        <source>The current profile has been changed. Do you want to save the changes?</source>
        <translation>Le profil actuel a été modifié. Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Save to Device: %1.</source>
        <translation>Envoi à l&apos;appareil : %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Saved to Veltra MX: read back and verified.</source>
        <translation>Enregistré sur le Veltra MX : relu et vérifié.</translation>
    </message>
    <message>
        <source>Characters left: %1</source>
        <translation>Caractères restants : %1</translation>
    </message>
    <message>
        <source>No characters left: the Veltra MX shows %1 at most</source>
        <translation>Plus aucun caractère disponible : le Veltra MX en affiche %1 au maximum</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved. Save them to the Veltra MX first?</source>
        <translation>La liste des profils contient des modifications non enregistrées. Voulez-vous d&apos;abord les enregistrer sur le Veltra MX ?</translation>
    </message>
    <message>
        <source>The profile list has changes that are not saved, and no Veltra MX is connected. Save them to a file first?</source>
        <translation>La liste des profils contient des modifications non enregistrées et aucun Veltra MX n&apos;est connecté. Voulez-vous d&apos;abord les enregistrer dans un fichier ?</translation>
    </message>
    <message>
        <source>Save to Device</source>
        <translation>Envoyer à l&apos;appareil</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>Enregistrer dans un fichier…</translation>
    </message>
    <message>
        <source>The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? Cancel keeps the changes without saving them.</source>
        <translation>Le Veltra MX a été lu. Ses profils remplaceraient les modifications non enregistrées de la liste. Voulez-vous plutôt enregistrer la liste sur le Veltra MX, ou abandonner les modifications et afficher les profils du Veltra MX ? « Annuler » conserve les modifications sans les enregistrer.</translation>
    </message>
    <message>
        <source>No Veltra MX is connected. The profiles were not saved to the device.</source>
        <translation>Aucun Veltra MX n&apos;est connecté. Les profils n&apos;ont pas été enregistrés sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? These switches change to it and will then do nothing: %2.</source>
        <translation>Supprimer le profil « %1 » ? Ces contacteurs y mènent et ne feront alors plus rien : %2.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Settings of the selected switch or of the inputs</source>
        <translation>Réglages du contacteur sélectionné ou des entrées</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the switch configuration</source>
        <translation>Copier la configuration du contacteur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Profiles to file</source>
        <translation>Enregistrer les profils dans un fichier</translation>
    </message>
    <message>
        <source>Save profiles to a file</source>
        <translation>Enregistrer les profils dans un fichier</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Load profiles from file</source>
        <translation>Charger les profils depuis un fichier</translation>
    </message>
    <message>
        <source>Load profiles from a file</source>
        <translation>Charger les profils depuis un fichier</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimer les profils</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Imprimer la configuration des profils (PDF)</translation>
    </message>
    <message>
        <source>Print profiles (PDF report)</source>
        <translation>Imprimer les profils (rapport PDF)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Advanced functions (restart, factory reset, firmware update)</source>
        <translation>Fonctions avancées (redémarrage, réinitialisation d&apos;usine, mise à jour du micrologiciel)</translation>
    </message>
    <message>
        <source>Advanced functions: restart, factory reset, firmware update</source>
        <translation>Fonctions avancées : redémarrage, réinitialisation d&apos;usine, mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>High contrast colours</source>
        <translation>Couleurs à contraste élevé</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Load from Device</source>
        <translation>Lire l&apos;appareil</translation>
    </message>
    <message>
        <source>Load profiles from device</source>
        <translation>Charger les profils depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Save profiles to device</source>
        <translation>Enregistrer les profils sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Paste a switch configuration (not available)</source>
        <translation>Coller une configuration de contacteur (non disponible)</translation>
    </message>
    <message>
        <source>Serial port of the Veltra MX</source>
        <translation>Port série du Veltra MX</translation>
    </message>
    <message>
        <source>Port of the Veltra MX</source>
        <translation>Port du Veltra MX</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>Aucun port</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>No profiles yet.

Connect a Veltra MX, or load a profile file.</source>
        <translation>Aucun profil pour le moment.

Branchez un Veltra MX ou ouvrez un fichier de profils.</translation>
    </message>
    <message>
        <source>Add new profile</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>Delete selected profile</source>
        <translation>Supprimer le profil sélectionné</translation>
    </message>
    <message>
        <source>Move profile up</source>
        <translation>Monter le profil</translation>
    </message>
    <message>
        <source>Move profile down</source>
        <translation>Descendre le profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>The adapter&apos;s display cannot show %1</source>
        <translation>L&apos;écran de l&apos;adaptateur ne peut pas afficher %1</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Veltra MX and its switches</source>
        <translation>Le Veltra MX et ses contacteurs</translation>
    </message>
    <message>
        <source>Switch Motion:</source>
        <translation>Mouvement par contacteur :</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Switch motion speed</source>
        <translation>Vitesse du mouvement par contacteur</translation>
    </message>
    <message>
        <source>How fast the pointer moves</source>
        <translation>Vitesse de déplacement du pointeur</translation>
    </message>
    <message>
        <source>Accel</source>
        <translation>Accél.</translation>
    </message>
    <message>
        <source>Switch motion acceleration</source>
        <translation>Accélération du mouvement par contacteur</translation>
    </message>
    <message>
        <source>How smoothly the pointer speeds up (0 = off)</source>
        <translation>Douceur de l&apos;accélération du pointeur (0 = désactivée)</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Contrôle suivant ou précédent</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Leave a key field (Tab is captured there as a key)</source>
        <translation>Quitter un champ de touche (Tab y est saisi comme touche)</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Maj+Tab</translation>
    </message>
    <message>
        <source>Press the focused button, switch socket or front button</source>
        <translation>Actionner le bouton, la prise de contacteur ou le bouton en façade qui a le focus</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Choose in a list or field</source>
        <translation>Choisir dans une liste ou un champ</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Flèche haut, Flèche bas</translation>
    </message>
    <message>
        <source>Close the switch or input settings</source>
        <translation>Fermer les réglages du contacteur ou des entrées</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Save the diagnostics log for a support request</source>
        <translation>Enregistrer le journal de diagnostic pour une demande d&apos;assistance</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Maj+L</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language, keyboard layout and colours</source>
        <translation>Langue, disposition du clavier et couleurs</translation>
    </message>
    <message>
        <source>Settings: language, keyboard layout and colours</source>
        <translation>Paramètres : langue, disposition du clavier et couleurs</translation>
    </message>
    <message>
        <source>Save profiles</source>
        <translation>Enregistrer les profils</translation>
    </message>
    <message>
        <source>Load profiles</source>
        <translation>Ouvrir des profils</translation>
    </message>
    <message>
        <source>Veltra MX profiles (*.profj)</source>
        <translation>Profils Veltra MX (*.profj)</translation>
    </message>
    <message>
        <source>Switch scanning</source>
        <translation>Défilement par contacteur</translation>
    </message>
    <message>
        <source>Switch scanning on or off</source>
        <translation>Activer ou désactiver le défilement par contacteur</translation>
    </message>
</context>
<context>
    <name>veltramx::TOutputRow</name>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Standard (BT/USB)</source>
        <translation>Standard (BT/USB)</translation>
    </message>
    <message>
        <source>Gamepad (USB)</source>
        <translation>Manette (USB)</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Save power consumption by turning off</source>
        <translation>Désactiver pour économiser l&apos;énergie</translation>
    </message>
    <message>
        <source>Bluetooth host</source>
        <translation>Hôte Bluetooth</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Device 1</source>
        <translation>Appareil 1</translation>
    </message>
    <message>
        <source>Device 2</source>
        <translation>Appareil 2</translation>
    </message>
    <message>
        <source>Device 3</source>
        <translation>Appareil 3</translation>
    </message>
    <message>
        <source>Device 4</source>
        <translation>Appareil 4</translation>
    </message>
    <message>
        <source>Bluetooth host device</source>
        <translation>Appareil hôte Bluetooth</translation>
    </message>
</context>
<context>
    <name>veltramx::TProfileListEditor</name>
    <message>
        <source>%1: SW%2</source>
        <translation>%1&#xa0;: SW%2</translation>
    </message>
    <message>
        <source>%1: SW%2 (long press)</source>
        <translation>%1&#xa0;: SW%2 (appui long)</translation>
    </message>
    <message>
        <source>The file %1 was not loaded: %2. The profile list is unchanged.</source>
        <translation>Le fichier %1 n&apos;a pas été chargé&#xa0;: %2. La liste des profils est inchangée.</translation>
    </message>
    <message>
        <source>There are no profiles to save.</source>
        <translation>Il n&apos;y a aucun profil à enregistrer.</translation>
    </message>
    <message>
        <source>The profiles are still being written to the Veltra MX. Try again when it is done.</source>
        <translation>Les profils sont encore en cours d&apos;écriture sur le Veltra MX. Réessayez une fois l&apos;opération terminée.</translation>
    </message>
</context>
<context>
    <name>veltramx::TSettingsWindow</name>
    <message>
        <source>German (Germany)</source>
        <translation>Allemand (Allemagne)</translation>
    </message>
    <message>
        <source>English (United Kingdom)</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Français (France)</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Espagnol (Espagne)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italien (Italie)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language of the window</source>
        <translation>Langue de la fenêtre</translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Comme le bureau (%1)</translation>
    </message>
    <message>
        <source>Keyboard layout of the computer the Veltra MX is plugged into</source>
        <translation>Disposition du clavier de l&apos;ordinateur auquel le Veltra MX est branché</translation>
    </message>
    <message>
        <source>The Veltra MX sends keys, not letters: the computer it is plugged into turns them into letters by its own keyboard layout. Choose that layout here, so that the key names and typed texts shown here are what that computer will type.</source>
        <translation>Le Veltra MX envoie des touches, pas des lettres : l&apos;ordinateur auquel il est branché les transforme en lettres selon sa propre disposition du clavier. Choisissez cette disposition ici, afin que les noms de touches et les textes affichés ici correspondent à ce que cet ordinateur tapera.</translation>
    </message>
    <message>
        <source>Keyboard layout of the target computer</source>
        <translation>Disposition du clavier de l&apos;ordinateur cible</translation>
    </message>
    <message>
        <source>As the language of the window</source>
        <translation>Comme la langue de la fenêtre</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>veltramx::TShortcutHelpWindow</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Everything in the window can be reached with the keyboard.</source>
        <translation>Tout dans la fenêtre est accessible au clavier.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>veltramx::TSpinBox</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer : %1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter : %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TSwitchPanel</name>
    <message>
        <source>Close the switch settings (Escape)</source>
        <translation>Fermer les réglages du contacteur (Échap)</translation>
    </message>
    <message>
        <source>Close switch settings</source>
        <translation>Fermer les réglages du contacteur</translation>
    </message>
    <message>
        <source>Switch Configuration</source>
        <translation>Réglages du contacteur</translation>
    </message>
    <message>
        <source>Activation:</source>
        <translation>Activation :</translation>
    </message>
    <message>
        <source>Short press</source>
        <translation>Appui court</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Switch %1 type</source>
        <translation>Type du contacteur %1</translation>
    </message>
    <message>
        <source>Key combination of switch %1</source>
        <translation>Combinaison de touches du contacteur %1</translation>
    </message>
</context>
<context>
    <name>veltramx::TformSysInfo</name>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Profile storage in use</source>
        <translation>Mémoire des profils utilisée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Update Veltra MX available</source>
        <translation>Mise à jour du Veltra MX disponible</translation>
    </message>
    <message>
        <source>Profile storage</source>
        <translation>Mémoire des profils</translation>
    </message>
    <message>
        <source>Main System</source>
        <translation>Système principal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build type</source>
        <translation>Type de compilation</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Date de compilation</translation>
    </message>
    <message>
        <source>Profile format</source>
        <translation>Format des profils</translation>
    </message>
    <message>
        <source>USB Host Subsystem</source>
        <translation>Sous-système hôte USB</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>FW version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Storage error %1</source>
        <translation>Erreur de mémoire %1</translation>
    </message>
    <message>
        <source>Storage info n/a</source>
        <translation>Infos mémoire indisponibles</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSetupWizard</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Profile set</source>
        <translation>Jeu de profils</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device reports no profile set. Select language and load a factory profile set.</source>
        <translation>L&apos;appareil ne signale aucun jeu de profils. Choisissez la langue et chargez un jeu de profils d&apos;usine.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Factory profile (device)</source>
        <translation>Profil d&apos;usine (appareil)</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmSpecial</name>
    <message>
        <source>Progress of the update</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>Fonctions avancées</translation>
    </message>
    <message>
        <source>Print Profiles</source>
        <translation>Imprimer les profils</translation>
    </message>
    <message>
        <source>Print profile configuration (pdf)</source>
        <translation>Imprimer la configuration des profils (PDF)</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Redémarrer l&apos;appareil</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <source>Update USBH</source>
        <translation>Mettre à jour USBH</translation>
    </message>
    <message>
        <source>Choose firmware file (ZIP or BIN)</source>
        <translation>Choisir le fichier du micrologiciel (ZIP ou BIN)</translation>
    </message>
    <message>
        <source>Firmware package (*.zip);;Binary image (*.bin);;All files (*)</source>
        <translation>Paquet de micrologiciel (*.zip);;Image binaire (*.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reset the device to its factory settings?
All profiles on the device will be replaced.</source>
        <translation>Réinitialiser l&apos;appareil aux paramètres d&apos;usine ?
Tous les profils de l&apos;appareil seront remplacés.</translation>
    </message>
</context>
<context>
    <name>veltramx::TfrmWebUpdate</name>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::Items</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation>%1 (actuellement %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TCharacterBoard</name>
    <message>
        <source>Character board</source>
        <translation>Tableau de caractères</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Effacer le dernier caractère</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Capital letters on or off</source>
        <translation>Majuscules oui ou non</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Space, delete, done</source>
        <translation>Espace, effacer, terminé</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Sign %1</source>
        <translation>Signe %1</translation>
    </message>
    <message>
        <source>Punctuation and signs</source>
        <translation>Ponctuation et signes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added here.</source>
        <translation>« %1 » ne peut pas être ajouté ici.</translation>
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
        <translation>Maj</translation>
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
        <translation>Tableau de touches</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Character keys</source>
        <translation>Touches de caractères</translation>
    </message>
    <message>
        <source>Named keys</source>
        <translation>Touches nommées</translation>
    </message>
    <message>
        <source>Clear, done</source>
        <translation>Vider, terminé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear the key combination</source>
        <translation>Vider la combinaison de touches</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanBoard</name>
    <message>
        <source>Chosen so far</source>
        <translation>Choisi jusqu&apos;ici</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>veltramx::scanning::TScanSettingsPanel</name>
    <message>
        <source>Switch scanning</source>
        <translation>Défilement par contacteur</translation>
    </message>
    <message>
        <source>The highlight walks through the window and the user&apos;s switches move it and select</source>
        <translation>Le cadre parcourt la fenêtre ; les contacteurs de l&apos;utilisateur le déplacent et sélectionnent</translation>
    </message>
    <message>
        <source>Automatic: the highlight moves by itself, one switch selects</source>
        <translation>Automatique : le cadre avance seul, un contacteur sélectionne</translation>
    </message>
    <message>
        <source>Step: one switch moves the highlight, a second one selects</source>
        <translation>Pas à pas : un contacteur déplace le cadre, un second sélectionne</translation>
    </message>
    <message>
        <source>Scanning mode</source>
        <translation>Mode de défilement</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Time the highlight stays on each item</source>
        <translation>Durée du cadre sur chaque élément</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Key of the select switch</source>
        <translation>Touche du contacteur de sélection</translation>
    </message>
    <message>
        <source>Select switch:</source>
        <translation>Contacteur de sélection :</translation>
    </message>
    <message>
        <source>Key of the move switch (step scanning)</source>
        <translation>Touche du contacteur de déplacement (pas à pas)</translation>
    </message>
    <message>
        <source>Move switch:</source>
        <translation>Contacteur de déplacement :</translation>
    </message>
    <message>
        <source>Short sound on each step</source>
        <translation>Son bref à chaque pas</translation>
    </message>
    <message>
        <source>The select and the move switch need different keys; the change was not made.</source>
        <translation>Les contacteurs de sélection et de déplacement doivent avoir des touches différentes ; la modification n&apos;a pas été faite.</translation>
    </message>
</context>
</TS>
