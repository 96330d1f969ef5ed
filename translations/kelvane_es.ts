<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>Archivo TAR</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>Archivo TAR comprimido con gzip</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>Archivo TAR comprimido con xz</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>Disco duro virtual</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>Archivo de distribución de WSL</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>Archivos de distribución (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>WSL no está instalado en este equipo.
El Subsistema de Windows para Linux ejecuta distribuciones de Linux en Windows, junto a sus programas de Windows. Instálelo y después agregue una distribución.</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>Instalar WSL</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>Ejecutar wsl --install en una consola nueva</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>Cómo instalar WSL</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>usbipd-win no está instalado en este equipo.
usbipd-win comparte los dispositivos USB de este equipo con WSL. Instálelo y después actualice esta página.</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>Obtener usbipd-win</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>¿Instalar el Subsistema de Windows para Linux?
Se abre una consola que ejecuta wsl --install. Windows solicita permisos de administrador y es posible que haya que reiniciar antes de poder usar WSL.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation>no se indicó ninguna carpeta</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>no tiene permiso para crear carpetas en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>el sistema se negó a crearla</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>La carpeta &apos;%1&apos; es donde %2 guarda sus archivos; elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>La carpeta &apos;%1&apos; ya contiene el disco de una distribución (ext4.vhdx); elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>No se encontró wsl.exe.</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>No se encontró usbipd.exe.</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>No se encontró PowerShell.</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>No se encontró explorer.exe.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 no se ejecuta oculto.</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>No se pudo preparar la operación.</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>No se encontró ningún emulador de terminal en el que abrir la consola. Instale uno, como xterm, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 terminó con el código de salida %3.</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>No se pudieron enumerar los dispositivos USB.</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>El dispositivo %1 se vinculó correctamente.</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>No se pudo vincular el dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>El dispositivo %1 se conectó a WSL correctamente.</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>No se pudo conectar el dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>El dispositivo %1 se desconectó correctamente.</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>No se pudo desconectar el dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>El dispositivo %1 se desvinculó correctamente.</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>No se pudo desvincular el dispositivo %1.</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>Se desconectaron todos los dispositivos.</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>No se pudieron desconectar los dispositivos.</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>Se desvincularon todos los dispositivos.</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>No se pudieron desvincular los dispositivos.</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>El dispositivo %1 ya se puede conectar sin derechos de administrador.</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>No se pudo permitir el dispositivo %1.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>No se pudieron enumerar las reglas de directiva.</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>El dispositivo %1 debe vincularse de nuevo antes de poder conectarse.</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>No se pudo quitar el permiso del dispositivo %1.</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>Ninguna regla permite el dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>El dispositivo %1 ya no se mantiene conectado.</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>No se pudieron enumerar los dispositivos USB.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>No se pudieron enumerar las reglas de directiva.</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>Un dispositivo detrás de un concentrador incompatible no se puede compartir con WSL; conéctelo a otro puerto.</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>El dispositivo está desenchufado; Kelvane lo vuelve a conectar cuando regrese.</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>Un dispositivo conectado no se puede vincular de nuevo.</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>El dispositivo ya está conectado.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Un dispositivo que no está compartido no se puede conectar: vincúlelo primero o permita conectarlo sin administrador.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Un dispositivo que no está compartido no se puede mantener conectado: vincúlelo primero o permita conectarlo sin administrador.</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>El dispositivo no está conectado.</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>El dispositivo no está compartido.</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>usbipd no muestra ningún id. de hardware para este dispositivo.</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>Ya hay una regla que permite conectarlo.</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>Ninguna regla permite conectarlo.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>El dispositivo %1 permanece conectado hasta que se desenchufe, pero Kelvane ya no lo volverá a conectar cuando regrese.
¿Cerrar Kelvane?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>Los dispositivos %1 permanecen conectados hasta que se desenchufen, pero Kelvane ya no los volverá a conectar cuando regresen.
¿Cerrar Kelvane?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (mantenido)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>No se encontró usbipd.exe. Instale usbipd-win.</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>Se agotó el tiempo de espera del comando.</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Requiere un WSL más reciente. Ejecute &apos;wsl --update&apos; e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>Escriba un nombre para la copia.</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Un nombre solo puede contener letras, dígitos, &apos;.&apos;, &apos;_&apos; y &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>Ya existe una distribución llamada %1.</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>Un nombre puede tener como máximo %n carácter.</numerusform>
            <numerusform>Un nombre puede tener como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Un nombre no puede ser &apos;.&apos; ni &apos;..&apos;.</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>Un nombre no puede empezar por &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>Un nombre no puede terminar en &apos;.&apos;.</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 es un nombre que Windows reserva para un dispositivo.</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>%1 se detuvo.</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>No se pudo detener %1.</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>%1 se exportó correctamente a:
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>No se pudieron enumerar las distribuciones</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>No se pudo obtener la lista de distribuciones en línea.</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 es ahora la distribución predeterminada.</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>No se pudo establecer %1 como predeterminada.</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>Se anuló el registro de %1.</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>No se pudo anular el registro de %1.</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>No se pudo exportar %1.</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>%1 se importó correctamente.</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>No se pudo importar %1.</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>Se abrió un terminal para %1.</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>Se inició el instalador de %1 en un terminal nuevo.</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>Se abrió una consola que instala WSL.</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>Se abrió %1 en el Explorador de archivos.</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>WSL se apagó; no se está ejecutando ninguna distribución.</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>No se pudo apagar WSL.</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>%1 se trasladó a:
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>No se pudo trasladar %1.</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>%1 se duplicó como %2.</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>%1 se convirtió a WSL %2.</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>No se pudo convertir %1 a WSL %2.</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>Queda una copia parcial %1; quítela desde su tarjeta.</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>Puede quedar una copia parcial %1; si aparece su tarjeta, quítela desde allí.</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>No se pudieron listar las distribuciones instaladas para comprobar el nombre %1; no se copió nada.</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 ya no está instalada; no se copió nada.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>No se pudo duplicar %1: falló su exportación.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>No se pudo duplicar %1: falló la importación de su copia %2.</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>%1 se instaló correctamente.</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>No se pudo instalar %1.</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>El disco de %1 ahora puede crecer hasta %2 GB.</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>No se pudo cambiar el límite de tamaño del disco de %1.</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 es ahora el usuario predeterminado de %2.</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>No se pudo establecer el usuario predeterminado de %1.</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>No se pudieron enumerar las distribuciones</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>No se pudo obtener la lista de distribuciones en línea.</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Se necesita una versión más reciente de WSL. Ejecute &apos;wsl --update&apos; y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>No se encontró wsl.exe</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>Se agotó el tiempo de espera del comando</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>Administra el Subsistema de Windows para Linux y comparte dispositivos USB con él, mediante wsl.exe y usbipd-win.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Página del proyecto</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>Subsistema de Windows para Linux</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>Versiones de WSL</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>Leyendo las versiones…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>Copiar las versiones tal como las muestra wsl --version</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>Uso compartido de USB</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>wsl.exe no informó ninguna versión. El WSL de Microsoft Store sí lo hace; ejecute &apos;wsl --update&apos; para obtenerlo.</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>usbipd-win no está instalado</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>usbipd-win está instalado; no se pudo leer su versión.</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>Usuario predeterminado</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>El usuario con el que se inicia &apos;%1&apos;, en sus shells y en el Explorador de archivos.
&apos;%1&apos; se iniciará para que WSL pueda buscar el usuario en ella.</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>Establecer usuario</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>Escriba el nombre del usuario.</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>Un nombre de usuario no tiene espacios.</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>Un nombre de usuario tiene como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>El tamaño del disco de &apos;%1&apos; no se puede leer aquí.</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>El archivo de disco de &apos;%1&apos; ocupa ahora %2.</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Límite de tamaño del disco</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Cambiar límite</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>Nuevo límite de tamaño (GB)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Escriba un número entero de GB entre 1 y %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>Abrir un shell en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>Exportar esta distribución a un archivo .tar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>Abrir en el Explorador de archivos</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Trasladar…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>Duplicar…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>Convertir a WSL %1</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1, %2, WSL %3, predeterminada</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1, %2, WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Más acciones para %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; está en el estado %2; sus acciones esperan a que termine.</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>Solo una distribución de WSL 2 tiene un disco virtual.</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>Límite de tamaño del disco…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>Usuario predeterminado…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>Distribuciones instaladas</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>Apagar WSL</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>Detener todas las distribuciones en ejecución y el propio WSL</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>No se encontraron distribuciones de WSL. Vaya a la pestaña Instalar para agregar una.</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>Ir a Instalar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>No se pudieron enumerar las distribuciones.</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>No se pudo iniciar el instalador</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Instalador iniciado</translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation>Exportar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Exportando &apos;%1&apos;, espere. Esto puede tardar un rato.</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>Quitar distribución</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>¿Seguro que quiere anular el registro de &apos;%1&apos;?
Se eliminarán permanentemente todos los datos de esta distribución.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>¿Apagar WSL ahora?
Se detendrán todas las distribuciones en ejecución y se cerrarán los programas que se ejecutan en ellas.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>Trasladar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>Trasladar distribución</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; se está ejecutando. Debe detenerse antes de trasladarse a:
%2
¿Detenerla y trasladarla ahora?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Trasladar</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Trasladando…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Trasladando &apos;%1&apos;, espere. Esto puede tardar un rato.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplicando…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Duplicando &apos;%1&apos;, espere. Esto puede tardar un rato.</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>Convertir distribución</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>¿Convertir &apos;%1&apos; a WSL %2?
La conversión puede tardar mucho, incluso muchos minutos en una distribución grande. Permanece detenida mientras se convierte.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Convirtiendo…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>Convirtiendo &apos;%1&apos; a WSL %2, espere. Esto puede tardar un rato.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Límite de tamaño del disco</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Cambiar límite</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>Cambiando el tamaño…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>Cambiando el límite de tamaño del disco de &apos;%1&apos;; espere.</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>Duplicar distribución</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>Crear una copia de &apos;%1&apos; con un nombre nuevo.
La copia ocupa tanto espacio en disco como el original.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Ubicación de instalación (carpeta)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Buscar la carpeta de instalación</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Seleccionar ubicación de instalación</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>Opciones de instalación</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>Instale %1 con un nombre y en una carpeta propios, con un límite para el tamaño de su disco.
Un campo vacío mantiene la opción de WSL.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Ubicación de instalación (carpeta)</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>Ubicación predeterminada de WSL</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Buscar la carpeta de instalación</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>Límite de tamaño del disco (GB, opcional)</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>Valor predeterminado de WSL</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>Tamaño fijo: ocupar ahora todo el tamaño en el disco</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Seleccionar la ubicación de instalación</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Escriba un número entero de GB entre 1 y %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>No hay ninguna distribución seleccionada.</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>Instalar o importar distribuciones</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>Instalar desde el catálogo</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>Importar desde .tar</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>Volver a cargar las distribuciones disponibles</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>Seleccione una distribución y haga clic en Instalar. Requiere conexión a Internet y tener WSL 2 habilitado.</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>Buscar distribuciones…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>Importe una distribución de WSL exportada anteriormente desde un archivo .tar. Indique un nombre único, elija dónde instalarla y seleccione el archivo.</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>p. ej., MiUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>Nombre de la distribución</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Ubicación de instalación (carpeta)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Buscar la carpeta de instalación</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>Seleccione un archivo .tar…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>Archivo TAR</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>Buscar el archivo .tar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>Ninguna distribución coincide con «%1».</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>No se pudo obtener el catálogo.</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionada: %1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Instalador iniciado</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>No se pudo iniciar el instalador</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>No se pudieron obtener las distribuciones</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Seleccionar ubicación de instalación</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>Seleccionar archivo TAR</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>Archivo TAR (*.tar);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>Importando, espere…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importación correcta</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;nombre&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>%1 ya no está seleccionada: la búsqueda cambió.</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>Buscar distribuciones</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>Opciones de instalación</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>Importe una distribución desde un archivo .tar, .tar.gz o .tar.xz, un archivo de distribución .wsl o un disco virtual .vhdx. Proporcione un nombre único, elija dónde instalarla y seleccione el archivo.</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>Archivo comprimido o de distribución</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>Seleccione un archivo…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>Elegir el nombre, la carpeta y el tamaño del disco</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>Seleccionar un archivo de distribución</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>Distribuciones</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>Uso compartido de USB</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Cerrando</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>Cerrar Kelvane</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Seguir esperando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Mantener abierto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>Esperando a que termine %1; Kelvane se cerrará cuando termine.</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>Esperando a que terminen %1; Kelvane se cerrará cuando terminen.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>Si cierra ahora, %3 se detiene a medias durante %1. %2
Después, Kelvane se cierra por completo; si espera, se cerrará solo cuando termine.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>Si cierra ahora, %3 se detiene a medias durante %1. %2
Después, Kelvane se cierra por completo; si espera, se cerrará solo cuando terminen.</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>Es posible que el dispositivo %1 quede como estaba.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>la exportación de %1</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>El archivo &apos;%2&apos; queda incompleto y no sirve como copia de seguridad; WSL puede dejar %1 en el estado Exporting.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>la importación de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 puede quedar importada a medias; quítela e impórtela de nuevo.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Quitando…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>la eliminación de %1</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 puede quedar eliminada solo en parte.</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>Estableciendo como predeterminada…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>el cambio de la distribución predeterminada a %1</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>Puede que WSL establezca %1 como predeterminada o no.</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>la detención de %1</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>Puede que %1 se detenga o no.</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Trasladando…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>el traslado de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 puede quedar trasladada a medias.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplicando…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>la copia de %1</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>Pueden quedar una copia a medias de %1 y su archivo temporal.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Convirtiendo…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>la conversión de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 puede quedar convertida a medias.</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>Apagando…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>el apagado de WSL</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>Puede que algunas distribuciones sigan en ejecución.</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>Vinculando…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>la vinculación del dispositivo %1</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>la conexión del dispositivo %1</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>Desconectando…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>la desconexión del dispositivo %1</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>Desvinculando…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>la desvinculación del dispositivo %1</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>%1 se interrumpirá. %2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>La carpeta &apos;%1&apos; está ocupada por %2, que aún está en curso; elija otra carpeta.</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>Permitiendo…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>el permiso del dispositivo %1</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>Quitando el permiso…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>la eliminación del permiso del dispositivo %1</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>Desconectando todos…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>la desconexión de todos los dispositivos</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>Es posible que algunos dispositivos sigan conectados.</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>Desvinculando todos…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>la desvinculación de todos los dispositivos</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>Es posible que algunos dispositivos sigan compartidos.</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>Cambiando el tamaño del disco…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>el cambio de tamaño del disco de %1</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>Es posible que el disco de %1 conserve su límite de tamaño anterior.</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>Estableciendo el usuario predeterminado…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>el cambio del usuario predeterminado de %1</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>Es posible que %1 conserve su usuario predeterminado.</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>Uso compartido de dispositivos USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>Administre los dispositivos USB compartidos con WSL mediante usbipd-win. La vinculación puede requerir privilegios de administrador.</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>Distribución de WSL de destino:</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>Forzar vinculación</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>Pasar la opción --force a usbipd bind</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>Id. de bus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>Vincular el dispositivo seleccionado (compartirlo con WSL)</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>Conectar a WSL</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>Conectar el dispositivo vinculado a la distribución de WSL seleccionada</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>Desconectar el dispositivo de WSL</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>Desvincular el dispositivo seleccionado (dejar de compartirlo con WSL)</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>Advertencia de USB</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>No se pudieron enumerar los dispositivos USB.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>Seleccione primero un dispositivo USB de la tabla.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predeterminada)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>Distribución de WSL de destino</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>Dispositivos USB</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>Kelvane vuelve a conectar este dispositivo cada vez que se enchufa de nuevo, hasta que se desactive Mantener conectado o se cierre Kelvane. No se guarda nada de ello después de cerrar Kelvane.</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>Desconectar todo</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>Desconectar todos los dispositivos de WSL</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>Desvincular todo</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>Desvincular todos los dispositivos (dejar de compartirlos con WSL); requiere derechos de administrador</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>Más acciones para este dispositivo</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>Más acciones para el dispositivo %1</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>Kelvane mantiene conectado este dispositivo: desactive primero Mantener conectado.</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>Kelvane mantiene dispositivos conectados: desactive primero Mantener conectado.</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>Desvincular todos los dispositivos</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>¿Dejar de compartir todos los dispositivos con WSL?
Los dispositivos conectados se desconectan, y ninguno se puede volver a conectar hasta que se vincule de nuevo, lo que requiere derechos de administrador.</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Ejecutar como administrador</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>Mantener conectado</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>Conectarlo ahora y de nuevo cada vez que se vuelva a enchufar, mientras Kelvane se ejecute</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>Permitir conectar sin administrador</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>Una regla de usbipd permite conectar este dispositivo sin vincularlo primero; agregarla requiere derechos de administrador una vez</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>Quitar el permiso</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>Quitar las reglas que permiten conectar este dispositivo sin vincularlo; requiere derechos de administrador</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>El dispositivo %1 ya no se mantiene conectado; permanece conectado hasta que se desenchufe.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>El dispositivo %1 ya no se mantiene conectado: %2</translation>
    </message>
</context>
<context>
    <name>kit::ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>Abrir navegación</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>Cerrar navegación</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>Notificaciones en espera de espacio: %1. Cada una se muestra cuando se cierra una anterior.</translation>
    </message>
</context>
</TS>
