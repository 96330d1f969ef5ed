<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>Archive TAR</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>Archive TAR compressée gzip</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>Archive TAR compressée xz</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>Disque dur virtuel</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>Fichier de distribution WSL</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>Fichiers de distribution (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>WSL n&apos;est pas installé sur cet ordinateur.
Le Sous-système Windows pour Linux exécute des distributions Linux sous Windows, à côté de vos programmes Windows. Installez-le, puis ajoutez une distribution.</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>Installer WSL</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>Exécuter wsl --install dans une nouvelle console</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>Comment installer WSL</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>usbipd-win n&apos;est pas installé sur cet ordinateur.
usbipd-win partage les périphériques USB de cet ordinateur avec WSL. Installez-le, puis actualisez cette page.</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>Obtenir usbipd-win</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>Installer le Sous-système Windows pour Linux ?
Une console s&apos;ouvre et exécute wsl --install. Windows demande des droits d&apos;administrateur, et un redémarrage peut être nécessaire avant de pouvoir utiliser WSL.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation>aucun dossier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier porte déjà ce nom</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>pas d&apos;autorisation pour créer des dossiers dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>le système a refusé de le créer</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>Impossible de créer le dossier &apos;%1&apos; : %2.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>Le dossier &apos;%1&apos; est celui où %2 garde ses fichiers ; choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>Le dossier &apos;%1&apos; contient déjà le disque d&apos;une distribution (ext4.vhdx) ; choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 introuvable.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>wsl.exe est introuvable.</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>usbipd.exe est introuvable.</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>PowerShell est introuvable.</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>explorer.exe est introuvable.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>Impossible de démarrer %1.</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 n&apos;est pas exécuté en arrière-plan.</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>Impossible de préparer l&apos;opération.</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>Aucun émulateur de terminal n’a été trouvé pour y ouvrir la console. Installez-en un, par exemple xterm, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 s’est terminé avec le code de sortie %3.</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Impossible de lister les périphériques USB.</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>Le périphérique %1 a été lié.</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>Impossible de lier le périphérique %1.</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>Le périphérique %1 a été attaché à WSL.</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>Impossible d&apos;attacher le périphérique %1.</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>Le périphérique %1 a été détaché.</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>Impossible de détacher le périphérique %1.</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>La liaison du périphérique %1 a été supprimée.</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>Impossible de supprimer la liaison du périphérique %1.</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>Tous les périphériques ont été détachés.</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>Impossible de détacher les périphériques.</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>La liaison de tous les périphériques a été supprimée.</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>Impossible de supprimer la liaison des périphériques.</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>Le périphérique %1 peut désormais être attaché sans droits d’administrateur.</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>Impossible d’autoriser le périphérique %1.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Impossible de lister les règles de stratégie.</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>Le périphérique %1 doit être lié de nouveau avant de pouvoir être attaché.</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>Impossible de supprimer l’autorisation du périphérique %1.</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>Aucune règle n’autorise le périphérique %1.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>Le périphérique %1 n’est plus gardé attaché.</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Impossible de lister les périphériques USB.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Impossible de lister les règles de stratégie.</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>Un périphérique derrière un concentrateur incompatible ne peut pas être partagé avec WSL ; branchez-le sur un autre port.</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>Le périphérique est débranché ; Kelvane l’attache de nouveau à son retour.</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>Un périphérique attaché ne peut pas être lié de nouveau.</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>Le périphérique est déjà attaché.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Un périphérique non partagé ne peut pas être attaché : liez-le d’abord, ou autorisez son attachement sans administrateur.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Un périphérique non partagé ne peut pas être gardé attaché : liez-le d’abord, ou autorisez son attachement sans administrateur.</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>Le périphérique n’est pas attaché.</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>Le périphérique n’est pas partagé.</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>usbipd n’indique aucun ID matériel pour ce périphérique.</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>Une règle autorise déjà son attachement.</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>Aucune règle n’autorise son attachement.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>Le périphérique %1 reste attaché jusqu’à ce qu’il soit débranché, mais Kelvane ne l’attache plus de nouveau à son retour.
Fermer Kelvane ?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>Les périphériques %1 restent attachés jusqu’à ce qu’ils soient débranchés, mais Kelvane ne les attache plus de nouveau à leur retour.
Fermer Kelvane ?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (gardé)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>usbipd.exe est introuvable. Veuillez installer usbipd-win.</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>Le délai d&apos;exécution de la commande a expiré.</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Nécessite un WSL plus récent. Exécutez &apos;wsl --update&apos;, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>Entrez un nom pour la copie.</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Un nom ne peut contenir que des lettres, des chiffres, &apos;.&apos;, &apos;_&apos; et &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>Une distribution nommée %1 existe déjà.</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>Un nom peut comporter au plus %n caractère.</numerusform>
            <numerusform>Un nom peut comporter au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Un nom ne peut pas être &apos;.&apos; ni &apos;..&apos;.</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>Un nom ne peut pas commencer par &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>Un nom ne peut pas se terminer par &apos;.&apos;.</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 est un nom que Windows réserve à un périphérique.</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>%1 a été arrêtée.</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>Impossible d&apos;arrêter %1.</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>%1 a été exportée vers :
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>Impossible de lister les distributions</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Impossible de récupérer la liste des distributions en ligne.</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 est maintenant la distribution par défaut.</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>Impossible de définir %1 par défaut.</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>%1 a été désinscrite.</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>Impossible de désinscrire %1.</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Impossible d&apos;exporter %1.</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>%1 a été importée.</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>Impossible d&apos;importer %1.</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>Terminal ouvert pour %1.</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>Programme d&apos;installation de %1 lancé dans un nouveau terminal.</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>Une console qui installe WSL a été ouverte.</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>%1 ouverte dans l&apos;Explorateur de fichiers.</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>WSL a été arrêté ; aucune distribution n&apos;est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>Impossible d&apos;arrêter WSL.</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>%1 a été déplacée vers :
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>Impossible de déplacer %1.</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>%1 a été dupliquée sous le nom %2.</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>%1 a été convertie en WSL %2.</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>Impossible de convertir %1 en WSL %2.</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>Une copie partielle %1 reste ; supprimez-la depuis sa carte.</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>Une copie partielle %1 peut rester ; si sa carte apparaît, supprimez-la depuis celle-ci.</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>Impossible de lister les distributions installées pour vérifier le nom %1 ; rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 n&apos;est plus installée ; rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>Impossible de dupliquer %1 : son exportation a échoué.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>Impossible de dupliquer %1 : l&apos;importation de sa copie %2 a échoué.</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>%1 a été installée.</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>Impossible d&apos;installer %1.</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>Le disque de %1 peut désormais atteindre %2 Go.</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>Impossible de modifier la taille maximale du disque de %1.</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 est désormais l&apos;utilisateur par défaut de %2.</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>Impossible de définir l&apos;utilisateur par défaut de %1.</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>Impossible de lister les distributions</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Impossible de récupérer la liste des distributions en ligne.</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Une version plus récente de WSL est nécessaire. Exécutez &apos;wsl --update&apos; et réessayez.</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>wsl.exe est introuvable</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>Le délai d&apos;exécution de la commande a expiré</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>Gère le Sous-système Windows pour Linux et partage des périphériques USB avec lui, au moyen de wsl.exe et usbipd-win.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Page du projet</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>Sous-système Windows pour Linux</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>Versions de WSL</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>Lecture des versions…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>Copier les versions telles que wsl --version les affiche</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>Partage USB</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>wsl.exe n&apos;a indiqué aucune version. Le WSL du Microsoft Store le fait ; exécutez &apos;wsl --update&apos; pour l&apos;obtenir.</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>usbipd-win n&apos;est pas installé</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>usbipd-win est installé ; sa version n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>Utilisateur par défaut</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>L&apos;utilisateur avec lequel &apos;%1&apos; démarre, dans ses shells et dans l&apos;Explorateur de fichiers.
&apos;%1&apos; va démarrer, afin que WSL puisse y rechercher l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>Définir l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>Tapez le nom de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>Un nom d&apos;utilisateur ne contient pas d&apos;espaces.</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>Un nom d&apos;utilisateur comporte au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>La taille du disque de &apos;%1&apos; ne peut pas être lue ici.</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>Le fichier de disque de &apos;%1&apos; occupe actuellement %2.</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Taille maximale du disque</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Modifier la limite</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>Nouvelle taille maximale (Go)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Tapez un nombre entier de Go compris entre 1 et %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>Ouvrir un shell dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>Exporter cette distribution dans un fichier .tar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>Ouvrir dans l&apos;Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Déplacer…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>Dupliquer…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>Convertir en WSL %1</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1, %2, WSL %3, par défaut</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1, %2, WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Plus d&apos;actions pour %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; est dans l&apos;état %2 ; ses actions attendent que cela se termine.</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>Seule une distribution WSL 2 possède un disque virtuel.</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>Taille maximale du disque…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>Utilisateur par défaut…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>Distributions installées</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>Arrêter WSL</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>Arrêter toutes les distributions en cours d&apos;exécution et WSL lui-même</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>Aucune distribution WSL trouvée. Accédez à l&apos;onglet Installer pour en ajouter une.</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>Aller à Installer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>Impossible de lister les distributions.</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Échec du lancement du programme d&apos;installation</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Programme d&apos;installation lancé</translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation>Exporter &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Exportation de &apos;%1&apos;, veuillez patienter. Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>Supprimer la distribution</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>Voulez-vous vraiment désinscrire &apos;%1&apos; ?
Toutes les données de cette distribution seront définitivement supprimées.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>Arrêter WSL maintenant ?
Toutes les distributions en cours d&apos;exécution s&apos;arrêtent, et les programmes qui y tournent sont fermés.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>Déplacer &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>Déplacer la distribution</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; est en cours d&apos;exécution. Elle doit s&apos;arrêter avant d&apos;être déplacée vers :
%2
L&apos;arrêter et la déplacer maintenant ?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Déplacement…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Déplacement de &apos;%1&apos;, veuillez patienter. Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplication…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Duplication de &apos;%1&apos;, veuillez patienter. Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>Convertir la distribution</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>Convertir &apos;%1&apos; en WSL %2 ?
La conversion peut être longue, jusqu&apos;à plusieurs minutes pour une grande distribution. Elle est arrêtée pendant la conversion.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Conversion…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>Conversion de &apos;%1&apos; en WSL %2, veuillez patienter. Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Taille maximale du disque</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Modifier la limite</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>Redimensionnement…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>Modification de la taille maximale du disque de &apos;%1&apos;, veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>Dupliquer la distribution</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>Créer une copie de &apos;%1&apos; sous un nouveau nom.
La copie occupe autant d&apos;espace disque que l&apos;original.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Emplacement d&apos;installation (dossier)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Parcourir pour choisir le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Sélectionner l&apos;emplacement d&apos;installation</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>Options d&apos;installation</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>Installez %1 sous un nom et dans un dossier de votre choix, avec une taille maximale pour son disque.
Un champ laissé vide conserve le choix de WSL.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Emplacement d&apos;installation (dossier)</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>Emplacement par défaut de WSL</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Rechercher le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>Taille maximale du disque (Go, facultatif)</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>Valeur par défaut de WSL</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>Taille fixe : occuper dès maintenant toute la taille sur le disque</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Sélectionner l&apos;emplacement d&apos;installation</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Tapez un nombre entier de Go compris entre 1 et %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>Aucune distribution sélectionnée.</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>Installer / importer des distributions</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>Installer depuis le catalogue</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>Importer depuis un .tar</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>Recharger les distributions disponibles</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>Sélectionnez une distribution et cliquez sur Installer. Nécessite une connexion Internet et WSL 2 activé.</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>Rechercher des distributions…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>Importez une distribution WSL exportée auparavant depuis une archive .tar. Indiquez un nom unique, choisissez où l&apos;installer et sélectionnez l&apos;archive.</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>p. ex. MonUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>Nom de la distribution</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Emplacement d&apos;installation (dossier)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Parcourir pour choisir le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>Sélectionnez un fichier .tar…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>Archive TAR</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>Parcourir pour choisir l&apos;archive .tar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>Aucune distribution ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>Impossible de récupérer le catalogue.</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Programme d&apos;installation lancé</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Échec du lancement du programme d&apos;installation</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>Impossible de récupérer les distributions</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Sélectionner l&apos;emplacement d&apos;installation</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>Sélectionner l&apos;archive TAR</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>Archive TAR (*.tar);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>Importation, veuillez patienter…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importation réussie</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;nom&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>%1 n’est plus sélectionnée : la recherche a changé.</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>Rechercher des distributions</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>Options d&apos;installation</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>Importez une distribution à partir d&apos;une archive .tar, .tar.gz ou .tar.xz, d&apos;un fichier de distribution .wsl ou d&apos;un disque virtuel .vhdx. Indiquez un nom unique, choisissez où l&apos;installer et sélectionnez le fichier.</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>Archive ou fichier de distribution</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Rechercher le fichier</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>Sélectionnez un fichier…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>Choisir le nom, le dossier et la taille du disque</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>Sélectionner un fichier de distribution</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>Distributions</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>Partage USB</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>Fermer Kelvane</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuer d&apos;attendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Garder ouvert</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when it ends.</source>
        <translation>En attente de la fin de %1 ; Kelvane se fermera dès que ce sera terminé.</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>En attente de la fin de %1 ; Kelvane se fermera dès que ce sera terminé.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>Fermer maintenant arrête %3 au milieu de %1. %2
Kelvane se ferme alors complètement ; si vous attendez, il se fermera de lui-même dès que ce sera terminé.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>Fermer maintenant arrête %3 au milieu de %1. %2
Kelvane se ferme alors complètement ; si vous attendez, il se fermera de lui-même dès que tout sera terminé.</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>Le périphérique %1 peut rester dans son état précédent.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>l&apos;exportation de %1</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>L&apos;archive &apos;%2&apos; reste incomplète et n&apos;est pas une sauvegarde ; WSL peut laisser %1 dans l&apos;état Exporting.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>l&apos;importation de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 peut rester à moitié importée ; supprimez-la et importez-la à nouveau.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>la suppression de %1</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 peut rester partiellement supprimée.</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>Définition par défaut…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>la définition de %1 comme distribution par défaut</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>WSL peut ou non définir %1 par défaut.</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>l&apos;arrêt de %1</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>%1 peut ou non s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Déplacement…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>l&apos;opération de déplacement de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 peut rester à moitié déplacée.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplication…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>la copie de %1</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>Une copie inachevée de %1 et son archive temporaire peuvent subsister.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Conversion…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>la conversion de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 peut rester à moitié convertie.</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>l&apos;arrêt de WSL</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>Certaines distributions peuvent encore tourner.</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>Liaison…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>la liaison du périphérique %1</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>Attachement…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>l&apos;attachement du périphérique %1</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>Détachement…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>la déconnexion du périphérique %1</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>Suppression de la liaison…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>la suppression de la liaison du périphérique %1</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>Cela interrompra %1. %2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>Le dossier &apos;%1&apos; est pris par %2, encore en cours ; choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>Autorisation…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>l’autorisation du périphérique %1</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>Suppression de l’autorisation…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>la suppression de l’autorisation du périphérique %1</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>Détachement de tous…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>le détachement de tous les périphériques</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>Certains périphériques peuvent rester attachés.</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>Suppression de toutes les liaisons…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>la suppression de la liaison de tous les périphériques</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>Certains périphériques peuvent rester partagés.</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>Redimensionnement du disque…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>la modification de la taille du disque de %1</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>Le disque de %1 peut conserver son ancienne taille maximale.</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>Définition de l&apos;utilisateur par défaut…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>la modification de l&apos;utilisateur par défaut de %1</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>%1 peut conserver son utilisateur par défaut.</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>Partage de périphériques USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>Gérez les périphériques USB partagés avec WSL à l&apos;aide d&apos;usbipd-win. La liaison peut nécessiter des privilèges d&apos;administrateur.</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>Distribution WSL cible :</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>Forcer la liaison</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>Passer l&apos;option --force à usbipd bind</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>ID de bus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>Lier le périphérique sélectionné (le partager avec WSL)</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>Attacher à WSL</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>Attacher le périphérique lié à la distribution WSL sélectionnée</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>Détacher le périphérique de WSL</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Délier</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>Délier le périphérique sélectionné (arrêter le partage avec WSL)</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>Avertissement USB</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>Impossible de lister les périphériques USB.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>Veuillez d&apos;abord sélectionner un périphérique USB dans le tableau.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>Distribution WSL cible</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>Périphériques USB</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>Kelvane attache de nouveau ce périphérique chaque fois qu’il est rebranché, jusqu’à ce que Garder attaché soit désactivé ou que Kelvane se ferme. Rien n’en est conservé après la fermeture de Kelvane.</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>Tout détacher</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>Détacher tous les périphériques de WSL</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>Tout délier</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>Délier tous les périphériques (ne plus les partager avec WSL) ; nécessite des droits d’administrateur</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>Plus d’actions pour ce périphérique</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>Plus d’actions pour le périphérique %1</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>Kelvane garde ce périphérique attaché : désactivez d’abord Garder attaché.</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>Kelvane garde des périphériques attachés : désactivez d’abord Garder attaché.</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>Délier tous les périphériques</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>Ne plus partager aucun périphérique avec WSL ?
Les périphériques attachés sont détachés, et aucun ne peut être attaché de nouveau avant d’être lié de nouveau, ce qui nécessite des droits d’administrateur.</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Exécuter en tant qu’administrateur</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>Garder attaché</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>L’attacher maintenant, puis chaque fois qu’il est rebranché, tant que Kelvane s’exécute</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>Autoriser l’attachement sans administrateur</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>Une règle d’usbipd permet d’attacher ce périphérique sans le lier d’abord ; l’ajouter nécessite une fois des droits d’administrateur</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>Supprimer l’autorisation</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>Supprimer les règles qui permettent d’attacher ce périphérique sans le lier ; nécessite des droits d’administrateur</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>Le périphérique %1 n’est plus gardé attaché ; il reste attaché jusqu’à ce qu’il soit débranché.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>Le périphérique %1 n’est plus gardé attaché : %2</translation>
    </message>
</context>
<context>
    <name>kit::ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>Ouvrir la navigation</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>Fermer la navigation</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>Notifications en attente de place : %1. Chacune s’affiche quand une précédente se ferme.</translation>
    </message>
</context>
</TS>
