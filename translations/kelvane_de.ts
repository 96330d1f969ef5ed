<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>TAR-Archiv</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>Gzip-komprimiertes TAR-Archiv</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>XZ-komprimiertes TAR-Archiv</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>Virtuelle Festplatte</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>WSL-Distributionsdatei</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>Distributionsdateien (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>WSL ist auf diesem Computer nicht installiert.
Das Windows-Subsystem für Linux führt Linux-Distributionen unter Windows aus, neben Ihren Windows-Programmen. Installieren Sie es und fügen Sie dann eine Distribution hinzu.</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>WSL installieren</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>wsl --install in einer neuen Konsole ausführen</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>So installieren Sie WSL</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>usbipd-win ist auf diesem Computer nicht installiert.
usbipd-win gibt die USB-Geräte dieses Computers für WSL frei. Installieren Sie es und aktualisieren Sie dann diese Seite.</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>usbipd-win herunterladen</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>Windows-Subsystem für Linux installieren?
Eine Konsole wird geöffnet und führt wsl --install aus. Windows fragt nach Administratorrechten, und vor der Verwendung von WSL ist möglicherweise ein Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation>es wurde kein Ordner angegeben</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei mit diesem Namen ist im Weg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>keine Berechtigung, Ordner in &apos;%1&apos; zu erstellen</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>das System hat das Erstellen verweigert</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>Der Ordner &apos;%1&apos; ist der Ordner von %2; wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>Der Ordner &apos;%1&apos; enthält bereits den Datenträger einer Distribution (ext4.vhdx); wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>wsl.exe wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>usbipd.exe wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>PowerShell wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>explorer.exe wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 wird nicht verborgen ausgeführt.</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>Der Vorgang konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>Es wurde kein Terminalemulator gefunden, in dem sich die Konsole öffnen lässt. Installieren Sie einen, etwa xterm, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 wurde mit dem Exitcode %3 beendet.</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Die USB-Geräte konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>Gerät %1 wurde gebunden.</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>Gerät %1 konnte nicht gebunden werden.</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>Gerät %1 wurde an WSL angefügt.</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>Gerät %1 konnte nicht angefügt werden.</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>Gerät %1 wurde getrennt.</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>Gerät %1 konnte nicht getrennt werden.</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>Die Bindung von Gerät %1 wurde aufgehoben.</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>Die Bindung von Gerät %1 konnte nicht aufgehoben werden.</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>Alle Geräte wurden getrennt.</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>Die Geräte konnten nicht getrennt werden.</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>Die Bindung aller Geräte wurde aufgehoben.</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>Die Bindung der Geräte konnte nicht aufgehoben werden.</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>Gerät %1 kann jetzt ohne Administratorrechte angefügt werden.</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>Gerät %1 konnte nicht zugelassen werden.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Die Richtlinienregeln konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>Gerät %1 muss wieder gebunden werden, bevor es angefügt werden kann.</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>Die Zulassung von Gerät %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>Keine Regel lässt Gerät %1 zu.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>Gerät %1 wird nicht mehr angefügt gehalten.</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Die USB-Geräte konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Die Richtlinienregeln konnten nicht aufgelistet werden.</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>Ein Gerät hinter einem inkompatiblen Hub kann nicht für WSL freigegeben werden; schließen Sie es an einem anderen Anschluss an.</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>Das Gerät ist nicht angeschlossen; Kelvane fügt es wieder an, sobald es zurück ist.</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>Ein angefügtes Gerät kann nicht erneut gebunden werden.</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>Das Gerät ist bereits angefügt.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Ein nicht freigegebenes Gerät kann nicht angefügt werden: Binden Sie es zuerst, oder lassen Sie das Anfügen ohne Administrator zu.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Ein nicht freigegebenes Gerät kann nicht angefügt gehalten werden: Binden Sie es zuerst, oder lassen Sie das Anfügen ohne Administrator zu.</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>Das Gerät ist nicht angefügt.</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>Das Gerät ist nicht freigegeben.</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>usbipd listet für dieses Gerät keine Hardware-ID auf.</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>Eine Regel lässt das Anfügen bereits zu.</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>Keine Regel lässt das Anfügen zu.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>Gerät %1 bleibt angefügt, bis es getrennt wird, aber Kelvane fügt es nicht mehr wieder an, wenn es zurückkommt.
Kelvane schließen?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>Die Geräte %1 bleiben angefügt, bis sie getrennt werden, aber Kelvane fügt sie nicht mehr wieder an, wenn sie zurückkommen.
Kelvane schließen?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (gehalten)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>usbipd.exe wurde nicht gefunden. Bitte installieren Sie usbipd-win.</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>Zeitüberschreitung des Befehls.</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Erfordert ein neueres WSL. Führen Sie &apos;wsl --update&apos; aus, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>Geben Sie einen Namen für die Kopie ein.</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Ein Name darf nur Buchstaben, Ziffern, &apos;.&apos;, &apos;_&apos; und &apos;-&apos; enthalten.</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>Eine Distribution namens %1 ist bereits vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>Ein Name darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Ein Name darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Ein Name darf nicht &apos;.&apos; oder &apos;..&apos; sein.</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>Ein Name darf nicht mit &apos;-&apos; beginnen.</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>Ein Name darf nicht auf &apos;.&apos; enden.</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 ist ein Name, den Windows für ein Gerät reserviert.</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>%1 wurde beendet.</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>%1 konnte nicht beendet werden.</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>%1 wurde exportiert nach:
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>Die Distributionen konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Die Online-Liste der Distributionen konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 ist jetzt die Standarddistribution.</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>%1 konnte nicht als Standard festgelegt werden.</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>Die Registrierung von %1 wurde aufgehoben.</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>Die Registrierung von %1 konnte nicht aufgehoben werden.</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>%1 wurde importiert.</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>%1 konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>Terminal für %1 geöffnet.</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>Installationsprogramm für %1 in einem neuen Terminal gestartet.</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>Eine Konsole, die WSL installiert, wurde geöffnet.</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>%1 im Datei-Explorer geöffnet.</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>WSL wurde heruntergefahren; keine Distribution wird ausgeführt.</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>WSL konnte nicht heruntergefahren werden.</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>%1 wurde verschoben nach:
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>%1 konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>%1 wurde als %2 dupliziert.</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>%1 wurde in WSL %2 konvertiert.</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>%1 konnte nicht in WSL %2 konvertiert werden.</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>Eine unvollständige Kopie %1 bleibt zurück; entfernen Sie sie über ihre Karte.</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>Möglicherweise bleibt eine unvollständige Kopie %1 zurück; wenn ihre Karte erscheint, entfernen Sie sie dort.</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>Die installierten Distributionen konnten nicht aufgelistet werden, um den Namen %1 zu prüfen; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 ist nicht mehr installiert; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>%1 konnte nicht dupliziert werden: Der Export ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>%1 konnte nicht dupliziert werden: Der Import der Kopie %2 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>%1 wurde installiert.</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>%1 konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>Der Datenträger von %1 kann jetzt auf bis zu %2 GB anwachsen.</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>Die Größenbeschränkung des Datenträgers von %1 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 ist jetzt der Standardbenutzer von %2.</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>Der Standardbenutzer von %1 konnte nicht festgelegt werden.</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>Die Distributionen konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Die Online-Liste der Distributionen konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Dafür ist eine neuere WSL-Version nötig. Führen Sie &apos;wsl --update&apos; aus und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>wsl.exe wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>Zeitüberschreitung des Befehls</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>Verwaltet das Windows-Subsystem für Linux und gibt USB-Geräte dafür frei, über wsl.exe und usbipd-win.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Projektseite</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>Windows-Subsystem für Linux</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>WSL-Versionen</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>Versionen werden gelesen…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>Die Versionen kopieren, wie wsl --version sie ausgibt</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>USB-Freigabe</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>wsl.exe hat keine Versionen gemeldet. Das WSL aus dem Microsoft Store tut das; führen Sie &apos;wsl --update&apos; aus, um es zu erhalten.</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>usbipd-win ist nicht installiert</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>usbipd-win ist installiert; seine Version konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>Standardbenutzer</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>Der Benutzer, als der &apos;%1&apos; startet, in seinen Shells und im Datei-Explorer.
&apos;%1&apos; wird gestartet, damit WSL den Benutzer darin nachschlagen kann.</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>Benutzer festlegen</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>Geben Sie den Namen des Benutzers ein.</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>Ein Benutzername enthält keine Leerzeichen.</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>Ein Benutzername ist höchstens %1 Zeichen lang.</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>Die Größe des Datenträgers von &apos;%1&apos; kann hier nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>Die Datenträgerdatei von &apos;%1&apos; belegt jetzt %2.</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Größenbeschränkung des Datenträgers</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Grenze ändern</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>Neue Größenbeschränkung (GB)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Geben Sie eine ganze Zahl von GB zwischen 1 und %1 ein.</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>Eine Shell in &apos;%1&apos; öffnen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>Diese Distribution in eine .tar-Datei exportieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>Im Datei-Explorer öffnen</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Verschieben…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>Duplizieren…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>In WSL %1 konvertieren</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1, %2, WSL %3, Standard</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1, %2, WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Weitere Aktionen für %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; ist im Status %2; seine Aktionen warten, bis das endet.</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>Nur eine WSL 2-Distribution hat einen virtuellen Datenträger.</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>Größenbeschränkung des Datenträgers…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>Standardbenutzer…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>Installierte Distributionen</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>WSL herunterfahren</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>Alle laufenden Distributionen und WSL selbst beenden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>Keine WSL-Distributionen gefunden. Wechseln Sie zur Registerkarte „Installieren“, um eine hinzuzufügen.</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>Zu „Installieren“</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>Die Distributionen konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Installationsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Installationsprogramm gestartet</translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation>&apos;%1&apos; exportieren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; wird exportiert, bitte warten. Dies kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>Distribution entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>Möchten Sie die Registrierung von &apos;%1&apos; wirklich aufheben?
Dadurch werden alle Daten dieser Distribution endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>WSL jetzt herunterfahren?
Alle laufenden Distributionen werden beendet, und die darin ausgeführten Programme werden geschlossen.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>&apos;%1&apos; verschieben</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>Distribution verschieben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; wird ausgeführt. Sie muss beendet werden, bevor sie verschoben wird nach:
%2
Jetzt beenden und verschieben?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Wird verschoben…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; wird verschoben, bitte warten. Dies kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Wird dupliziert…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; wird dupliziert, bitte warten. Dies kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>Distribution konvertieren</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>&apos;%1&apos; in WSL %2 konvertieren?
Die Konvertierung kann lange dauern, bei einer großen Distribution viele Minuten. Während der Konvertierung ist sie beendet.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Wird konvertiert…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; wird in WSL %2 konvertiert, bitte warten. Dies kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Größenbeschränkung des Datenträgers</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Grenze ändern</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>Größe wird geändert…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>Die Größenbeschränkung des Datenträgers von &apos;%1&apos; wird geändert, bitte warten.</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>Distribution duplizieren</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>Eine Kopie von &apos;%1&apos; unter einem neuen Namen erstellen.
Die Kopie belegt so viel Speicherplatz wie das Original.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Installationsort (Ordner)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Installationsordner suchen</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Installationsort auswählen</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>Installationsoptionen</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>%1 unter einem eigenen Namen und in einem eigenen Ordner installieren, mit einer Größenbeschränkung für den Datenträger.
Ein leeres Feld behält die Wahl von WSL bei.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Installationsort (Ordner)</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>Standardort von WSL</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Installationsordner suchen</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>Größenbeschränkung des Datenträgers (GB, optional)</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>Standard von WSL</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>Feste Größe: die ganze Größe jetzt auf dem Datenträger belegen</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Installationsort auswählen</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Geben Sie eine ganze Zahl von GB zwischen 1 und %1 ein.</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>Keine Distribution ausgewählt.</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>Distributionen installieren / importieren</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>Aus dem Katalog installieren</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>Aus .tar importieren</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>Verfügbare Distributionen neu laden</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>Wählen Sie eine Distribution aus und klicken Sie auf „Installieren“. Erfordert eine Internetverbindung und aktiviertes WSL 2.</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>Distributionen durchsuchen…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>Importieren Sie eine zuvor exportierte WSL-Distribution aus einem .tar-Archiv. Geben Sie einen eindeutigen Namen an, wählen Sie den Installationsort und das Archiv aus.</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>z. B. MeinUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>Name der Distribution</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Installationsort (Ordner)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Installationsordner suchen</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>Eine .tar-Datei auswählen…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>TAR-Archiv</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>.tar-Archiv suchen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>Keine Distribution entspricht „%1“.</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>Der Katalog konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Installationsprogramm gestartet</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Installationsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>Distributionen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Installationsort auswählen</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>TAR-Archiv auswählen</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>TAR-Archiv (*.tar);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>Wird importiert, bitte warten…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;Name&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>%1 ist nicht mehr ausgewählt: Die Suche hat sich geändert.</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>Distributionen durchsuchen</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>Installationsoptionen</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>Importieren Sie eine Distribution aus einem .tar-, .tar.gz- oder .tar.xz-Archiv, einer .wsl-Distributionsdatei oder einem virtuellen .vhdx-Datenträger. Geben Sie einen eindeutigen Namen an, wählen Sie den Installationsort und die Datei aus.</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>Archiv oder Distributionsdatei</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>Datei auswählen…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>Namen, Ordner und Datenträgergröße wählen</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>Distributionsdatei auswählen</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>Distributionen</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>USB-Freigabe</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Wird geschlossen</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>Kelvane schließen</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Geöffnet lassen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when it ends.</source>
        <translation>Es wird gewartet, bis %1 abgeschlossen ist; Kelvane wird danach geschlossen.</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>Es wird gewartet, bis %1 abgeschlossen sind; Kelvane wird danach geschlossen.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>Wenn Sie jetzt schließen, wird %3 mitten in diesem Vorgang beendet: %1. %2
Kelvane selbst wird dann vollständig beendet; wenn Sie warten, schließt es sich von selbst, sobald der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>Wenn Sie jetzt schließen, wird %3 mitten in diesen Vorgängen beendet: %1. %2
Kelvane selbst wird dann vollständig beendet; wenn Sie warten, schließt es sich von selbst, sobald die Vorgänge abgeschlossen sind.</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>Gerät %1 bleibt möglicherweise, wie es war.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>der Export von %1</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>Das Archiv &apos;%2&apos; bleibt unvollständig und ist keine Sicherung; WSL lässt %1 möglicherweise im Status „Exporting“.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>der Import von %1</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 ist danach möglicherweise nur halb importiert; entfernen Sie die Distribution und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Wird entfernt…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>das Entfernen von %1</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 ist danach möglicherweise nur teilweise entfernt.</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>Wird als Standard festgelegt…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>das Festlegen von %1 als Standard</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>WSL legt %1 möglicherweise als Standard fest, möglicherweise auch nicht.</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird beendet…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>das Beenden von %1</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>%1 wird möglicherweise beendet, möglicherweise auch nicht.</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Wird verschoben…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>das Verschieben von %1</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 ist danach möglicherweise nur halb verschoben.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Wird dupliziert…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>das Kopieren von %1</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>Eine halb fertige Kopie von %1 und ihr temporäres Archiv bleiben möglicherweise zurück.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Wird konvertiert…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>die Konvertierung von %1</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 ist danach möglicherweise nur halb konvertiert.</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>Wird heruntergefahren…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>das Herunterfahren von WSL</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>Einige Distributionen werden möglicherweise weiter ausgeführt.</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>Wird gebunden…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>das Binden von Gerät %1</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>Wird angefügt…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>das Anfügen von Gerät %1</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>Wird getrennt…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>das Trennen von Gerät %1</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>Bindung wird aufgehoben…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>das Aufheben der Bindung von Gerät %1</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>%1 wird abgebrochen. %2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>Der Ordner &apos;%1&apos; wird von %2 verwendet, der noch läuft; wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>Wird zugelassen…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>das Zulassen von Gerät %1</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>Zulassung wird entfernt…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>das Entfernen der Zulassung von Gerät %1</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>Alle werden getrennt…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>das Trennen aller Geräte</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>Einige Geräte bleiben möglicherweise angefügt.</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>Alle Bindungen werden aufgehoben…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>das Aufheben der Bindung aller Geräte</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>Einige Geräte bleiben möglicherweise freigegeben.</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>Datenträgergröße wird geändert…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>die Änderung der Datenträgergröße von %1</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>Der Datenträger von %1 behält möglicherweise seine alte Größenbeschränkung.</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>Standardbenutzer wird festgelegt…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>die Änderung des Standardbenutzers von %1</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>%1 behält möglicherweise seinen Standardbenutzer.</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>USB-Gerätefreigabe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>Verwalten Sie mit usbipd-win die für WSL freigegebenen USB-Geräte. Für das Binden sind möglicherweise Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>WSL-Zieldistribution:</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>Binden erzwingen</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>Die Option --force an usbipd bind übergeben</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>Bus-ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Binden</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>Ausgewähltes Gerät binden (für WSL freigeben)</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>An WSL anfügen</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>Das gebundene Gerät an die ausgewählte WSL-Distribution anfügen</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>Gerät von WSL trennen</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Bindung aufheben</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>Bindung des ausgewählten Geräts aufheben (Freigabe für WSL beenden)</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>USB-Warnung</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>Die USB-Geräte konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>Bitte wählen Sie zuerst ein USB-Gerät in der Tabelle aus.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>WSL-Zieldistribution</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>USB-Geräte</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>Kelvane fügt dieses Gerät jedes Mal wieder an, wenn es wieder angeschlossen wird, bis „Angefügt halten“ ausgeschaltet oder Kelvane geschlossen wird. Nach dem Schließen von Kelvane wird davon nichts gespeichert.</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>Alle trennen</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>Alle Geräte von WSL trennen</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>Alle Bindungen aufheben</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>Bindung aller Geräte aufheben (Freigabe für WSL beenden); erfordert Administratorrechte</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>Weitere Aktionen für dieses Gerät</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>Weitere Aktionen für Gerät %1</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>Kelvane hält dieses Gerät angefügt: Schalten Sie zuerst „Angefügt halten“ aus.</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>Kelvane hält Geräte angefügt: Schalten Sie zuerst „Angefügt halten“ aus.</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>Bindung aller Geräte aufheben</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>Freigabe aller Geräte für WSL beenden?
Angefügte Geräte werden getrennt, und keines kann wieder angefügt werden, bis es erneut gebunden wird, wofür Administratorrechte erforderlich sind.</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>Angefügt halten</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>Jetzt anfügen und jedes Mal wieder, wenn es wieder angeschlossen wird, solange Kelvane läuft</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>Anfügen ohne Administrator zulassen</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>Eine Regel von usbipd lässt dieses Gerät anfügen, ohne es zuerst zu binden; das Hinzufügen erfordert einmal Administratorrechte</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>Zulassung entfernen</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>Die Regeln entfernen, die das Anfügen dieses Geräts ohne Binden zulassen; erfordert Administratorrechte</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>Gerät %1 wird nicht mehr angefügt gehalten; es bleibt angefügt, bis es getrennt wird.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>Gerät %1 wird nicht mehr angefügt gehalten: %2</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>Navigation öffnen</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>Navigation schließen</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>Benachrichtigungen, die auf Platz warten: %1. Jede erscheint, sobald eine vor ihr geschlossen wird.</translation>
    </message>
</context>
</TS>
