<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>Arquivo TAR</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>Arquivo TAR compactado com gzip</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>Arquivo TAR compactado com xz</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>Disco rígido virtual</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>Arquivo de distribuição do WSL</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>Arquivos de distribuição (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>O WSL não está instalado neste computador.
O Subsistema do Windows para Linux executa distribuições Linux no Windows, ao lado dos seus programas do Windows. Instale-o e depois adicione uma distribuição.</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>Instalar o WSL</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>Executar wsl --install em um novo console</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>Como instalar o WSL</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>O usbipd-win não está instalado neste computador.
O usbipd-win compartilha os dispositivos USB deste computador com o WSL. Instale-o e depois atualize esta página.</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>Obter o usbipd-win</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>Instalar o Subsistema do Windows para Linux?
Um console será aberto e executará wsl --install. O Windows solicitará direitos de administrador, e pode ser necessário reiniciar antes de usar o WSL.</translation>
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
        <translation>nenhuma pasta foi informada</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>há um arquivo com esse nome no caminho</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>sem permissão para criar pastas em &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>o sistema se recusou a criá-la</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>A pasta &apos;%1&apos; é onde %2 guarda seus arquivos; escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>A pasta &apos;%1&apos; já contém o disco de uma distribuição (ext4.vhdx); escolha outra pasta.</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 não encontrado.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>wsl.exe não encontrado.</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>usbipd.exe não encontrado.</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>PowerShell não encontrado.</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>explorer.exe não encontrado.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 não é executado oculto.</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>Não foi possível preparar a operação.</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>Nenhum emulador de terminal foi encontrado para abrir o console. Instale um, como o xterm, e tente novamente.</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 terminou com o código de saída %3.</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Falha ao listar os dispositivos USB.</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>Dispositivo %1 vinculado com sucesso.</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>Falha ao vincular o dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>Dispositivo %1 anexado ao WSL com sucesso.</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>Falha ao anexar o dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>Dispositivo %1 desanexado com sucesso.</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>Falha ao desanexar o dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>Dispositivo %1 desvinculado com sucesso.</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>Falha ao desvincular o dispositivo %1.</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>Todos os dispositivos foram desanexados.</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>Falha ao desanexar os dispositivos.</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>Todos os dispositivos foram desvinculados.</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>Falha ao desvincular os dispositivos.</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>O dispositivo %1 agora pode ser anexado sem direitos de administrador.</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>Falha ao permitir o dispositivo %1.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Falha ao listar as regras de política.</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>O dispositivo %1 precisa ser vinculado novamente antes de ser anexado.</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>Falha ao remover a permissão do dispositivo %1.</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>Nenhuma regra permite o dispositivo %1.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>O dispositivo %1 não é mais mantido anexado.</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>Falha ao listar os dispositivos USB.</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>Falha ao listar as regras de política.</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>Um dispositivo atrás de um hub incompatível não pode ser compartilhado com o WSL; conecte-o a outra porta.</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>O dispositivo está desconectado; o Kelvane o anexa novamente quando ele voltar.</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>Um dispositivo anexado não pode ser vinculado novamente.</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>O dispositivo já está anexado.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Um dispositivo não compartilhado não pode ser anexado: vincule-o primeiro ou permita anexá-lo sem administrador.</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>Um dispositivo não compartilhado não pode ser mantido anexado: vincule-o primeiro ou permita anexá-lo sem administrador.</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>O dispositivo não está anexado.</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>O dispositivo não está compartilhado.</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>O usbipd não lista nenhuma ID de hardware para este dispositivo.</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>Uma regra já permite anexá-lo.</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>Nenhuma regra permite anexá-lo.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>O dispositivo %1 permanece anexado até ser desconectado, mas o Kelvane não o anexará novamente quando ele voltar.
Fechar o Kelvane?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>Os dispositivos %1 permanecem anexados até serem desconectados, mas o Kelvane não os anexará novamente quando voltarem.
Fechar o Kelvane?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (mantido)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>usbipd.exe não encontrado. Instale o usbipd-win.</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>O comando excedeu o tempo limite.</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>Requer um WSL mais recente. Execute &apos;wsl --update&apos; e tente novamente.</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>Digite um nome para a cópia.</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>Um nome só pode conter letras, dígitos, &apos;.&apos;, &apos;_&apos; e &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>Já existe uma distribuição chamada %1.</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>Um nome pode ter no máximo %n caractere.</numerusform>
            <numerusform>Um nome pode ter no máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Um nome não pode ser &apos;.&apos; nem &apos;..&apos;.</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>Um nome não pode começar com &apos;-&apos;.</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>Um nome não pode terminar com &apos;.&apos;.</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 é um nome que o Windows reserva para um dispositivo.</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>%1 foi encerrada.</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>Falha ao encerrar %1.</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>%1 exportada com sucesso para:
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>Falha ao listar as distribuições</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Não foi possível obter a lista de distribuições online.</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 agora é a distribuição padrão.</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>Falha ao definir %1 como padrão.</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>Registro de %1 cancelado.</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>Falha ao cancelar o registro de %1.</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Falha ao exportar %1.</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>%1 importada com sucesso.</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>Falha ao importar %1.</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>Terminal aberto para %1.</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>Instalador de %1 iniciado em um novo terminal.</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>Um console que instala o WSL foi aberto.</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>%1 aberta no Explorador de Arquivos.</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>O WSL foi desligado; nenhuma distribuição está em execução.</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>Falha ao desligar o WSL.</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>%1 movida para:
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>Falha ao mover %1.</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>%1 duplicada como %2.</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>%1 convertida para WSL %2.</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>Falha ao converter %1 para WSL %2.</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>Restou uma cópia parcial %1; remova-a pelo cartão dela.</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>Pode ter restado uma cópia parcial %1; se o cartão dela aparecer, remova-a por ali.</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>Não foi possível listar as distribuições instaladas para verificar o nome %1; nada foi copiado.</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 não está mais instalada; nada foi copiado.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>Falha ao duplicar %1: a exportação falhou.</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>Falha ao duplicar %1: a importação da cópia %2 falhou.</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>%1 foi instalada com êxito.</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>Não foi possível instalar %1.</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>O disco de %1 agora pode crescer até %2 GB.</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>Não foi possível alterar o limite de tamanho do disco de %1.</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 agora é o usuário padrão de %2.</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>Não foi possível definir o usuário padrão de %1.</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>Falha ao listar as distribuições</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>Não foi possível obter a lista de distribuições online.</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>É necessária uma versão mais recente do WSL. Execute &apos;wsl --update&apos; e tente novamente.</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>wsl.exe não encontrado</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>O comando excedeu o tempo limite</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>Gerencia o Subsistema do Windows para Linux e compartilha dispositivos USB com ele, por meio do wsl.exe e do usbipd-win.</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Página do projeto</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>Subsistema do Windows para Linux</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>Versões do WSL</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>Lendo as versões…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>Copiar as versões como o wsl --version as exibe</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>Compartilhamento USB</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>O wsl.exe não informou nenhuma versão. O WSL da Microsoft Store informa; execute &apos;wsl --update&apos; para obtê-lo.</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>O usbipd-win não está instalado</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>O usbipd-win está instalado; não foi possível ler sua versão.</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>Usuário padrão</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>O usuário com que &apos;%1&apos; inicia, em seus shells e no Explorador de Arquivos.
&apos;%1&apos; será iniciada para que o WSL possa procurar o usuário nela.</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>Definir usuário</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>Digite o nome do usuário.</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>Um nome de usuário não tem espaços.</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>Um nome de usuário tem no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>O tamanho do disco de &apos;%1&apos; não pode ser lido aqui.</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>O arquivo de disco de &apos;%1&apos; ocupa agora %2.</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Limite de tamanho do disco</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Alterar limite</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>Novo limite de tamanho (GB)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Digite um número inteiro de GB de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>Abrir um shell em &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Definir como padrão</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>Exportar esta distribuição para um arquivo .tar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Mais ações</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>Abrir no Explorador de Arquivos</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Mover…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>Duplicar…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>Converter para WSL %1</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1, %2, WSL %3, padrão</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1, %2, WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Mais ações para %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; está no estado %2; suas ações aguardam até que isso termine.</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>Somente uma distribuição do WSL 2 tem um disco virtual.</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>Limite de tamanho do disco…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>Usuário padrão…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>Distribuições instaladas</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>Desligar o WSL</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>Parar todas as distribuições em execução e o próprio WSL</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>Nenhuma distribuição do WSL encontrada. Vá para a guia Instalar para adicionar uma.</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>Ir para Instalar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>Não foi possível listar as distribuições.</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Falha ao iniciar o instalador</translation>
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
        <translation>Exportando &apos;%1&apos;, aguarde. Isso pode demorar um pouco.</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>Remover distribuição</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>Tem certeza de que deseja cancelar o registro de &apos;%1&apos;?
Isso excluirá permanentemente todos os dados desta distribuição.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>Desligar o WSL agora?
Todas as distribuições em execução serão paradas e os programas em execução nelas serão fechados.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>Mover &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>Mover distribuição</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; está em execução. Ela precisa parar antes de ser movida para:
%2
Parar e mover agora?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Movendo…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Movendo &apos;%1&apos;, aguarde. Isso pode demorar um pouco.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplicando…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>Duplicando &apos;%1&apos;, aguarde. Isso pode demorar um pouco.</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>Converter distribuição</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>Converter &apos;%1&apos; para WSL %2?
A conversão pode demorar bastante, muitos minutos para uma distribuição grande. Ela fica parada durante a conversão.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Convertendo…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>Convertendo &apos;%1&apos; para WSL %2, aguarde. Isso pode demorar um pouco.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>Limite de tamanho do disco</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>Alterar limite</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>Redimensionando…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>Alterando o limite de tamanho do disco de &apos;%1&apos;, aguarde.</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>Duplicar distribuição</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>Criar uma cópia de &apos;%1&apos; com um novo nome.
A cópia ocupa tanto espaço em disco quanto o original.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Local de instalação (pasta)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Procurar a pasta de instalação</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Selecionar local de instalação</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>Opções de instalação</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>Instale %1 com um nome e em uma pasta de sua escolha, com um limite para o tamanho do disco.
Um campo deixado vazio mantém a escolha do WSL.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Local de instalação (pasta)</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>Local padrão do WSL</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Procurar a pasta de instalação</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>Limite de tamanho do disco (GB, opcional)</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>Padrão do WSL</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>Tamanho fixo: ocupar agora todo o tamanho no disco</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Selecionar o local de instalação</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>Digite um número inteiro de GB de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>Nenhuma distribuição selecionada.</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>Instalar / importar distribuições</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>Instalar do catálogo</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>Importar de .tar</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>Recarregar as distribuições disponíveis</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>Selecione uma distribuição e clique em Instalar. Requer conexão com a internet e o WSL 2 habilitado.</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>Pesquisar distribuições…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>Importe uma distribuição do WSL exportada anteriormente de um arquivo .tar. Informe um nome exclusivo, escolha onde instalá-la e selecione o arquivo.</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>ex.: MeuUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>Nome da distribuição</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>Local de instalação (pasta)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>Procurar a pasta de instalação</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>Selecione um arquivo .tar…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>Arquivo TAR</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>Procurar o arquivo .tar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>Nenhuma distribuição corresponde a “%1”.</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>Não foi possível obter o catálogo.</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selecionada: %1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>Instalador iniciado</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>Falha ao iniciar o instalador</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>Não foi possível obter as distribuições</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>Selecionar local de instalação</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>Selecionar arquivo TAR</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>Arquivo TAR (*.tar);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>Importando, aguarde…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;nome&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>%1 não está mais selecionada: a pesquisa mudou.</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>Pesquisar distribuições</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>Opções de instalação</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>Importe uma distribuição de um arquivo .tar, .tar.gz ou .tar.xz, de um arquivo de distribuição .wsl ou de um disco virtual .vhdx. Forneça um nome exclusivo, escolha onde instalá-la e selecione o arquivo.</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>Arquivo compactado ou de distribuição</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Procurar o arquivo</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>Selecione um arquivo…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>Escolher o nome, a pasta e o tamanho do disco</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>Selecionar um arquivo de distribuição</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>Distribuições</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>Compartilhamento USB</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Fechando</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>Fechar o Kelvane</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Fechar mesmo assim</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuar aguardando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Manter aberto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 e %2</translation>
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
        <translation>Aguardando terminar: %1. O Kelvane será fechado quando terminar.</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>Aguardando terminar: %1. O Kelvane será fechado quando terminarem.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>Fechar agora interrompe o %3 no meio da operação: %1. %2
O próprio Kelvane será encerrado por completo; se você aguardar, ele fechará sozinho quando terminar.</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>Fechar agora interrompe o %3 no meio das operações: %1. %2
O próprio Kelvane será encerrado por completo; se você aguardar, ele fechará sozinho quando terminarem.</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>O dispositivo %1 pode ficar como estava.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>a exportação de %1</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>O arquivo &apos;%2&apos; fica incompleto e não serve como backup; o WSL pode deixar %1 no estado Exporting.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>a importação de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 pode ficar importada pela metade; remova-a e importe-a novamente.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Removendo…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>a remoção de %1</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 pode ficar parcialmente removida.</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>Definindo como padrão…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>a definição de %1 como padrão</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>O WSL pode ou não definir %1 como padrão.</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>a parada de %1</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>%1 pode ou não parar.</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>Movendo…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>a movimentação de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 pode ficar movida pela metade.</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>Duplicando…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>a cópia de %1</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>Uma cópia incompleta de %1 e seu arquivo temporário podem ficar para trás.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Convertendo…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>a conversão de %1</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 pode ficar convertida pela metade.</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>Desligando…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>o desligamento do WSL</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>Algumas distribuições podem continuar em execução.</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>Vinculando…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>a vinculação do dispositivo %1</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>Anexando…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>a anexação do dispositivo %1</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>Desanexando…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>a desanexação do dispositivo %1</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>Desvinculando…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>a desvinculação do dispositivo %1</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>Isso interromperá %1. %2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>A pasta &apos;%1&apos; está ocupada por %2, que ainda está em andamento; escolha outra pasta.</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>Permitindo…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>a permissão do dispositivo %1</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>Removendo a permissão…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>a remoção da permissão do dispositivo %1</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>Desanexando todos…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>a desanexação de todos os dispositivos</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>Alguns dispositivos podem continuar anexados.</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>Desvinculando todos…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>a desvinculação de todos os dispositivos</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>Alguns dispositivos podem continuar compartilhados.</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>Redimensionando o disco…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>a alteração do tamanho do disco de %1</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>O disco de %1 pode manter o limite de tamanho anterior.</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>Definindo o usuário padrão…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>a alteração do usuário padrão de %1</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>%1 pode manter o usuário padrão.</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>Compartilhamento de dispositivos USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>Gerencie os dispositivos USB compartilhados com o WSL usando o usbipd-win. A vinculação pode exigir privilégios de administrador.</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>Distribuição do WSL de destino:</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>Forçar vinculação</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>Passar a opção --force para usbipd bind</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>ID do barramento</translation>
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
        <translation>Ações</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>Vincular o dispositivo selecionado (compartilhá-lo com o WSL)</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>Anexar ao WSL</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>Anexar o dispositivo vinculado à distribuição do WSL selecionada</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Desanexar</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>Desanexar o dispositivo do WSL</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>Desvincular o dispositivo selecionado (parar de compartilhar com o WSL)</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>Aviso de USB</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>Não foi possível listar os dispositivos USB.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>Selecione primeiro um dispositivo USB na tabela.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(padrão)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>Distribuição do WSL de destino</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>Dispositivos USB</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>O Kelvane anexa este dispositivo novamente sempre que ele for reconectado, até que Manter anexado seja desativado ou o Kelvane seja fechado. Nada disso é mantido depois que o Kelvane é fechado.</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>Desanexar tudo</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>Desanexar todos os dispositivos do WSL</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>Desvincular tudo</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>Desvincular todos os dispositivos (parar de compartilhá-los com o WSL); requer direitos de administrador</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>Mais ações para este dispositivo</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>Mais ações para o dispositivo %1</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>O Kelvane mantém este dispositivo anexado: desative Manter anexado primeiro.</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>O Kelvane mantém dispositivos anexados: desative Manter anexado primeiro.</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>Desvincular todos os dispositivos</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>Parar de compartilhar todos os dispositivos com o WSL?
Os dispositivos anexados são desanexados, e nenhum pode ser anexado novamente até ser vinculado outra vez, o que requer direitos de administrador.</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Executar como administrador</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>Manter anexado</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>Anexá-lo agora e novamente sempre que for reconectado, enquanto o Kelvane estiver em execução</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>Permitir anexar sem administrador</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>Uma regra do usbipd permite anexar este dispositivo sem vinculá-lo primeiro; adicioná-la requer direitos de administrador uma vez</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>Remover a permissão</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>Remover as regras que permitem anexar este dispositivo sem vinculá-lo; requer direitos de administrador</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>O dispositivo %1 não é mais mantido anexado; ele permanece anexado até ser desconectado.</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>O dispositivo %1 não é mais mantido anexado: %2</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>Abrir navegação</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>Fechar navegação</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>Notificações aguardando espaço: %1. Cada uma aparece quando uma anterior é fechada.</translation>
    </message>
</context>
</TS>
