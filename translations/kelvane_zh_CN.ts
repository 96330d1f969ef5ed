<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>TAR 存档</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>gzip 压缩的 TAR 存档</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>xz 压缩的 TAR 存档</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>虚拟硬盘</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>WSL 发行版文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>发行版文件 (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>此计算机上未安装 WSL。
适用于 Linux 的 Windows 子系统可在 Windows 上与 Windows 程序并行运行 Linux 发行版。请先安装它，然后添加一个发行版。</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>安装 WSL</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>在新控制台中运行 wsl --install</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>如何安装 WSL</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>此计算机上未安装 usbipd-win。
usbipd-win 可将此计算机的 USB 设备共享给 WSL。请先安装它，然后刷新此页面。</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>获取 usbipd-win</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>要安装适用于 Linux 的 Windows 子系统吗？
将打开一个控制台并运行 wsl --install。Windows 会请求管理员权限，并且可能需要重启后才能使用 WSL。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation>未指定文件夹</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>存在同名文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>没有在 &apos;%1&apos; 中创建文件夹的权限</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>系统拒绝创建</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>无法创建文件夹 &apos;%1&apos;：%2。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>文件夹 &apos;%1&apos; 是 %2 存放文件的位置；请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>文件夹 &apos;%1&apos; 中已有某个发行版的磁盘 (ext4.vhdx)；请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>找不到 %1。</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>找不到 wsl.exe。</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>找不到 usbipd.exe。</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>找不到 PowerShell。</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>找不到 explorer.exe。</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 不以隐藏方式运行。</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>无法准备该操作。</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>找不到可打开控制台的终端仿真器。请安装一个（例如 xterm），然后重试。</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 已结束，退出代码为 %3。</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>无法列出 USB 设备。</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>已成功绑定设备 %1。</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>无法绑定设备 %1。</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>已成功将设备 %1 附加到 WSL。</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>无法附加设备 %1。</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>已成功分离设备 %1。</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>无法分离设备 %1。</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>已成功解除绑定设备 %1。</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>无法解除绑定设备 %1。</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>已分离所有设备。</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>无法分离设备。</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>已解除所有设备的绑定。</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>无法解除设备的绑定。</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>现在无需管理员权限即可附加设备 %1。</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>无法允许设备 %1。</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>无法列出策略规则。</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>必须重新绑定设备 %1 才能附加。</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>无法删除设备 %1 的允许规则。</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>没有允许设备 %1 的规则。</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>不再保持附加设备 %1。</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>无法列出 USB 设备。</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>无法列出策略规则。</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>不兼容集线器后的设备无法与 WSL 共享；请将其插入其他端口。</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>设备已拔出；设备重新接入时 Kelvane 会再次附加它。</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>已附加的设备无法再次绑定。</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>设备已附加。</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>未共享的设备无法附加：请先绑定它，或允许在没有管理员的情况下附加它。</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>未共享的设备无法保持附加：请先绑定它，或允许在没有管理员的情况下附加它。</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>设备未附加。</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>设备未共享。</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>usbipd 未列出此设备的硬件 ID。</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>已有规则允许附加它。</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>没有允许附加它的规则。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>设备 %1 在拔出前保持附加，但设备重新接入时 Kelvane 不再附加它。
要关闭 Kelvane 吗?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>设备 %1 在拔出前保持附加，但设备重新接入时 Kelvane 不再附加它们。
要关闭 Kelvane 吗?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (保持)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>找不到 usbipd.exe。请安装 usbipd-win。</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>命令超时。</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>需要更新的 WSL。请运行 &apos;wsl --update&apos;，然后重试。</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>请输入副本的名称。</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>名称只能包含字母、数字、&apos;.&apos;、&apos;_&apos; 和 &apos;-&apos;。</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>名为 %1 的发行版已存在。</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>名称最多可包含 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>名称不能是 &apos;.&apos; 或 &apos;..&apos;。</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>名称不能以 &apos;-&apos; 开头。</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>名称不能以 &apos;.&apos; 结尾。</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 是 Windows 为设备保留的名称。</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>已停止 %1。</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>无法停止 %1。</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>已成功将 %1 导出到：
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>无法列出发行版</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>无法获取在线发行版列表。</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 现在是默认发行版。</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>无法将 %1 设为默认。</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>已注销 %1。</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>无法注销 %1。</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>无法导出 %1。</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>已成功导入 %1。</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>无法导入 %1。</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>已为 %1 打开终端。</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>已在新终端中启动 %1 的安装程序。</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>已打开安装 WSL 的控制台。</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>已在文件资源管理器中打开 %1。</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>WSL 已关闭；没有正在运行的发行版。</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>无法关闭 WSL。</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>已将 %1 移动到：
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>无法移动 %1。</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>已将 %1 复制为 %2。</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>已将 %1 转换为 WSL %2。</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>无法将 %1 转换为 WSL %2。</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>留下了不完整的副本 %1；请在它的卡片上将其删除。</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>可能留下了不完整的副本 %1；如果出现它的卡片，请在那里将其删除。</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>无法列出已安装的发行版以检查名称 %1；未复制任何内容。</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 已不再安装；未复制任何内容。</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>无法复制 %1：导出失败。</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>无法复制 %1：其副本 %2 的导入失败。</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>已成功安装 %1。</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>无法安装 %1。</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>%1 的磁盘现在最多可增长到 %2 GB。</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>无法更改 %1 的磁盘大小上限。</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 现在是 %2 的默认用户。</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>无法设置 %1 的默认用户。</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>无法列出发行版</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>无法获取在线发行版列表。</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>需要更新版本的 WSL。请运行 &apos;wsl --update&apos; 后重试。</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>找不到 wsl.exe</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>命令超时</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>通过 wsl.exe 和 usbipd-win 管理适用于 Linux 的 Windows 子系统，并与其共享 USB 设备。</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>项目页面</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>适用于 Linux 的 Windows 子系统</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>WSL 版本</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>正在读取版本…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>按 wsl --version 的输出复制版本</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>USB 共享</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>wsl.exe 未报告任何版本。Microsoft Store 中的 WSL 会报告；请运行 &apos;wsl --update&apos; 获取它。</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>未安装 usbipd-win</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>已安装 usbipd-win；无法读取其版本。</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>默认用户</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>&apos;%1&apos; 在其 shell 和文件资源管理器中使用的用户。
&apos;%1&apos; 将会启动，以便 WSL 在其中查找该用户。</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>设置用户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>用户名不能包含空格。</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>用户名最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>此处无法读取 &apos;%1&apos; 的磁盘大小。</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>&apos;%1&apos; 的磁盘文件当前占用 %2。</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>磁盘大小上限</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>更改上限</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>新的大小上限 (GB)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>请输入 1 到 %1 之间的整数 (GB)。</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>在 &apos;%1&apos; 中打开 shell</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>将此发行版导出为 .tar 文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>在文件资源管理器中打开</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>移动…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>复制…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>转换为 WSL %1</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1，%2，WSL %3，默认</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1，%2，WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 的更多操作</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; 处于 %2 状态；其操作需等待该状态结束。</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>只有 WSL 2 发行版才有虚拟磁盘。</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>磁盘大小上限…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>默认用户…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>已安装的发行版</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>关闭 WSL</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>停止所有正在运行的发行版和 WSL 本身</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>未找到 WSL 发行版。请转到“安装”选项卡添加一个。</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>转到“安装”</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>无法列出发行版。</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>无法启动安装程序</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>安装程序已启动</translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation>导出 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>正在导出 &apos;%1&apos;，请稍候。这可能需要一段时间。</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>删除发行版</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>确定要注销 &apos;%1&apos; 吗？
这将永久删除此发行版中的所有数据。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>立即关闭 WSL 吗？
所有正在运行的发行版都将停止，其中运行的程序也将关闭。</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>移动 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>移动发行版</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; 正在运行。移动到以下位置之前必须先停止：
%2
立即停止并移动吗？</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>正在移动…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>正在移动 &apos;%1&apos;，请稍候。这可能需要一段时间。</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>正在复制…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>正在复制 &apos;%1&apos;，请稍候。这可能需要一段时间。</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>转换发行版</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>将 &apos;%1&apos; 转换为 WSL %2 吗？
转换可能需要很长时间，大型发行版可能需要许多分钟。转换期间它将停止运行。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>正在将 &apos;%1&apos; 转换为 WSL %2，请稍候。这可能需要一段时间。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>磁盘大小上限</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>更改上限</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>正在调整大小…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>正在更改 &apos;%1&apos; 的磁盘大小上限，请稍候。</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>复制发行版</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>以新名称创建 &apos;%1&apos; 的副本。
副本占用的磁盘空间与原始发行版相同。</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>安装位置（文件夹）</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>浏览安装文件夹</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>选择安装位置</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>安装选项</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>使用你自己的名称和文件夹安装 %1，并限制其磁盘大小。
留空的字段保留 WSL 自己的选择。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>安装位置（文件夹）</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>WSL 的默认位置</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>浏览安装文件夹</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>磁盘大小上限（GB，可选）</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>WSL 默认值</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>固定大小：立即在磁盘上占用全部大小</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>选择安装位置</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>请输入 1 到 %1 之间的整数 (GB)。</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>未选择发行版。</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>安装/导入发行版</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>从目录安装</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>从 .tar 导入</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>重新加载可用的发行版</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>选择一个发行版，然后单击“安装”。需要 Internet 连接并启用 WSL 2。</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>搜索发行版…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>从 .tar 存档导入以前导出的 WSL 发行版。请提供唯一名称，选择安装位置，然后选择存档。</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>例如 MyUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>发行版名称</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>安装位置（文件夹）</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>浏览安装文件夹</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>选择一个 .tar 文件…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>TAR 存档</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>浏览 .tar 存档</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>没有与“%1”匹配的发行版。</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>无法获取目录。</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已选择：%1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>安装程序已启动</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>无法启动安装程序</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>无法获取发行版</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>选择安装位置</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>选择 TAR 存档</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>TAR 存档 (*.tar);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>正在导入，请稍候…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;名称&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>搜索已更改，%1 不再处于选中状态。</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>搜索发行版</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>安装选项</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>从 .tar、.tar.gz 或 .tar.xz 存档、.wsl 发行版文件或 .vhdx 虚拟磁盘导入发行版。请提供唯一的名称，选择安装位置，然后选择文件。</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>存档或发行版文件</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>选择名称、文件夹和磁盘大小</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>选择发行版文件</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>发行版</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>USB 共享</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>正在关闭</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>关闭 Kelvane</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>仍然关闭</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>继续等待</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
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
        <translation>正在等待%1完成；完成后 Kelvane 将关闭。</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>正在等待%1完成；全部完成后 Kelvane 将关闭。</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>现在关闭将在%1进行到一半时结束 %3。%2
随后 Kelvane 本身将完全退出；如果等待，它将在完成后自动关闭。</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>现在关闭将在%1进行到一半时结束 %3。%2
随后 Kelvane 本身将完全退出；如果等待，它将在全部完成后自动关闭。</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>设备 %1 可能保持原样。</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>%1 的导出</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>存档 &apos;%2&apos; 将不完整，不能作为备份；WSL 可能会让 %1 停留在 Exporting 状态。</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>%1 的导入</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 可能只导入了一半；请将其删除后重新导入。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>%1 的删除</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 可能只被删除了一部分。</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>正在设为默认…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>将默认值改为 %1</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>WSL 可能会也可能不会将 %1 设为默认。</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>%1 的停止</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>%1 可能会也可能不会停止。</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>正在移动…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>%1 的移动</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 可能只移动了一半。</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>正在复制…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>%1 的复制</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>可能会留下 %1 未完成的副本及其临时存档。</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>%1 的转换</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 可能只转换了一半。</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>正在关闭…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>WSL 的关闭</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>某些发行版可能仍在运行。</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>正在绑定…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>设备 %1 的绑定</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>正在附加…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>设备 %1 的附加</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>正在分离…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>设备 %1 的分离</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>正在解除绑定…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>设备 %1 的解除绑定</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>%1 将被中断。%2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>文件夹 &apos;%1&apos; 正被仍在进行的 %2 使用；请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>正在允许…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>设备 %1 的允许</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>正在删除允许规则…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>设备 %1 的允许规则的删除</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>正在全部分离…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>所有设备的分离</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>某些设备可能仍保持附加。</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>正在全部解除绑定…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>所有设备的解除绑定</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>某些设备可能仍保持共享。</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>正在调整磁盘大小…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>%1 的磁盘大小更改</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>%1 的磁盘可能会保留其旧的大小上限。</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>正在设置默认用户…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>%1 的默认用户更改</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>%1 可能会保留其默认用户。</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>USB 设备共享</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>使用 usbipd-win 管理与 WSL 共享的 USB 设备。绑定可能需要管理员权限。</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>目标 WSL 发行版：</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>强制绑定</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>向 usbipd bind 传递 --force 选项</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>总线 ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>绑定所选设备（与 WSL 共享）</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>附加到 WSL</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>将已绑定的设备附加到所选 WSL 发行版</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>分离</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>将设备从 WSL 分离</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>解除绑定所选设备（停止与 WSL 共享）</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>USB 警告</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>无法列出 USB 设备。</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>请先从表中选择一个 USB 设备。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(默认)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>目标 WSL 发行版</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>每次重新插入此设备时，Kelvane 都会再次附加它，直到关闭“保持附加”或关闭 Kelvane。关闭 Kelvane 后不会保留任何内容。</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>全部分离</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>从 WSL 分离所有设备</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>全部解除绑定</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>解除所有设备的绑定（停止与 WSL 共享）；需要管理员权限</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>此设备的更多操作</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>设备 %1 的更多操作</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>Kelvane 正在保持附加此设备：请先关闭“保持附加”。</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>Kelvane 正在保持附加设备：请先关闭“保持附加”。</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>解除所有设备的绑定</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>要停止与 WSL 共享所有设备吗?
已附加的设备将被分离，并且在重新绑定之前都无法再次附加，而重新绑定需要管理员权限。</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>保持附加</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>在 Kelvane 运行期间，立即附加它，并在每次重新插入时再次附加</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>允许在没有管理员的情况下附加</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>usbipd 规则允许在不先绑定的情况下附加此设备；添加该规则需要一次管理员权限</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>删除允许规则</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>删除允许在不绑定的情况下附加此设备的规则；需要管理员权限</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>不再保持附加设备 %1；在拔出前它仍保持附加。</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>不再保持附加设备 %1：%2</translation>
    </message>
</context>
<context>
    <name>kit::ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>打开导航</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>关闭导航</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>等待显示的通知：%1。前面的通知关闭后，会依次显示。</translation>
    </message>
</context>
</TS>
