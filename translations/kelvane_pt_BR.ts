<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to install WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name may have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to duplicate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
