<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ArchiveKinds</name>
    <message>
        <source>TAR Archive</source>
        <translation>TAR アーカイブ</translation>
    </message>
    <message>
        <source>Gzip-compressed TAR Archive</source>
        <translation>gzip 圧縮 TAR アーカイブ</translation>
    </message>
    <message>
        <source>XZ-compressed TAR Archive</source>
        <translation>xz 圧縮 TAR アーカイブ</translation>
    </message>
    <message>
        <source>Virtual Hard Disk</source>
        <translation>仮想ハード ディスク</translation>
    </message>
    <message>
        <source>WSL Distribution File</source>
        <translation>WSL ディストリビューション ファイル</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Distribution Files (%1)</source>
        <translation>ディストリビューション ファイル (%1)</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>WSL is not installed on this computer.
The Windows Subsystem for Linux runs Linux distributions on Windows, beside your Windows programs. Install it, then add a distribution.</source>
        <translation>このコンピューターには WSL がインストールされていません。
Windows Subsystem for Linux は、Windows のプログラムと並べて Linux ディストリビューションを Windows 上で実行します。インストールしてから、ディストリビューションを追加してください。</translation>
    </message>
    <message>
        <source>Install WSL</source>
        <translation>WSL をインストール</translation>
    </message>
    <message>
        <source>Run wsl --install in a new console</source>
        <translation>新しいコンソールで wsl --install を実行します</translation>
    </message>
    <message>
        <source>How to Install WSL</source>
        <translation>WSL のインストール方法</translation>
    </message>
    <message>
        <source>usbipd-win is not installed on this computer.
usbipd-win shares the USB devices of this computer with WSL. Install it, then refresh this page.</source>
        <translation>このコンピューターには usbipd-win がインストールされていません。
usbipd-win は、このコンピューターの USB デバイスを WSL と共有します。インストールしてから、このページを最新の情報に更新してください。</translation>
    </message>
    <message>
        <source>Get usbipd-win</source>
        <translation>usbipd-win を入手</translation>
    </message>
    <message>
        <source>Install the Windows Subsystem for Linux?
A console opens and runs wsl --install. Windows asks for administrator rights, and a restart may be needed before WSL can be used.</source>
        <translation>Windows Subsystem for Linux をインストールしますか?
コンソールが開き、wsl --install を実行します。Windows から管理者権限を求められます。WSL を使う前に再起動が必要になる場合があります。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>InstallFolder</name>
    <message>
        <source>no folder was given</source>
        <translation>フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file, not a folder</source>
        <translation>&apos;%1&apos; はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>no permission to create folders in &apos;%1&apos;</source>
        <translation>&apos;%1&apos; にフォルダーを作成するアクセス許可がありません</translation>
    </message>
    <message>
        <source>the system refused to create it</source>
        <translation>システムが作成を拒否しました</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;: %2.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした: %2。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is where %2 keeps its files; choose another folder.</source>
        <translation>フォルダー &apos;%1&apos; は %2 がファイルを置いているフォルダーです。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds a distribution&apos;s disk (ext4.vhdx); choose another folder.</source>
        <translation>フォルダー &apos;%1&apos; にはすでにディストリビューションのディスク (ext4.vhdx) があります。別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>LongRunWorker</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>wsl.exe not found.</source>
        <translation>wsl.exe が見つかりません。</translation>
    </message>
    <message>
        <source>usbipd.exe not found.</source>
        <translation>usbipd.exe が見つかりません。</translation>
    </message>
    <message>
        <source>PowerShell not found.</source>
        <translation>PowerShell が見つかりません。</translation>
    </message>
    <message>
        <source>explorer.exe not found.</source>
        <translation>explorer.exe が見つかりません。</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 is not run hidden.</source>
        <translation>%1 は非表示では実行されません。</translation>
    </message>
    <message>
        <source>The operation could not be prepared.</source>
        <translation>操作を準備できませんでした。</translation>
    </message>
    <message>
        <source>No terminal emulator was found to open the console in. Install one, such as xterm, and try again.</source>
        <translation>コンソールを開くためのターミナル エミュレーターが見つかりません。xterm などをインストールしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 %2 ended with exit code %3.</source>
        <translation>%1 %2 は終了コード %3 で終了しました。</translation>
    </message>
</context>
<context>
    <name>UsbOperations</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>USB デバイスの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Device %1 bound successfully.</source>
        <translation>デバイス %1 をバインドしました。</translation>
    </message>
    <message>
        <source>Failed to bind device %1.</source>
        <translation>デバイス %1 をバインドできませんでした。</translation>
    </message>
    <message>
        <source>Device %1 attached to WSL successfully.</source>
        <translation>デバイス %1 を WSL にアタッチしました。</translation>
    </message>
    <message>
        <source>Failed to attach device %1.</source>
        <translation>デバイス %1 をアタッチできませんでした。</translation>
    </message>
    <message>
        <source>Device %1 detached successfully.</source>
        <translation>デバイス %1 をデタッチしました。</translation>
    </message>
    <message>
        <source>Failed to detach device %1.</source>
        <translation>デバイス %1 をデタッチできませんでした。</translation>
    </message>
    <message>
        <source>Device %1 unbound successfully.</source>
        <translation>デバイス %1 のバインドを解除しました。</translation>
    </message>
    <message>
        <source>Failed to unbind device %1.</source>
        <translation>デバイス %1 のバインドを解除できませんでした。</translation>
    </message>
    <message>
        <source>Every device was detached.</source>
        <translation>すべてのデバイスをデタッチしました。</translation>
    </message>
    <message>
        <source>Failed to detach the devices.</source>
        <translation>デバイスをデタッチできませんでした。</translation>
    </message>
    <message>
        <source>Every device was unbound.</source>
        <translation>すべてのデバイスのバインドを解除しました。</translation>
    </message>
    <message>
        <source>Failed to unbind the devices.</source>
        <translation>デバイスのバインドを解除できませんでした。</translation>
    </message>
    <message>
        <source>Device %1 can now be attached without administrator rights.</source>
        <translation>デバイス %1 は管理者権限なしでアタッチできるようになりました。</translation>
    </message>
    <message>
        <source>Failed to allow device %1.</source>
        <translation>デバイス %1 を許可できませんでした。</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>ポリシー規則を一覧表示できませんでした。</translation>
    </message>
    <message>
        <source>Device %1 needs to be bound again before it can be attached.</source>
        <translation>デバイス %1 をアタッチするには、再度バインドする必要があります。</translation>
    </message>
    <message>
        <source>Failed to remove the allowance of device %1.</source>
        <translation>デバイス %1 の許可を削除できませんでした。</translation>
    </message>
    <message>
        <source>No rule allows device %1.</source>
        <translation>デバイス %1 を許可する規則はありません。</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached.</source>
        <translation>デバイス %1 のアタッチは維持されなくなりました。</translation>
    </message>
</context>
<context>
    <name>UsbParser</name>
    <message>
        <source>Failed to list USB devices.</source>
        <translation>USB デバイスの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to list the policy rules.</source>
        <translation>ポリシー規則を一覧表示できませんでした。</translation>
    </message>
</context>
<context>
    <name>UsbStates</name>
    <message>
        <source>A device behind an incompatible hub can&apos;t be shared with WSL; plug it into another port.</source>
        <translation>互換性のないハブの先にあるデバイスは WSL と共有できません。別のポートに接続してください。</translation>
    </message>
    <message>
        <source>The device is unplugged; Kelvane attaches it again when it returns.</source>
        <translation>デバイスは取り外されています。戻ってきたら Kelvane が再度アタッチします。</translation>
    </message>
    <message>
        <source>An attached device can&apos;t be bound again.</source>
        <translation>アタッチされたデバイスを再度バインドすることはできません。</translation>
    </message>
    <message>
        <source>The device is attached already.</source>
        <translation>デバイスは既にアタッチされています。</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be attached: bind it first, or allow attaching it without administrator.</source>
        <translation>共有されていないデバイスはアタッチできません。先にバインドするか、管理者なしでのアタッチを許可してください。</translation>
    </message>
    <message>
        <source>A device that is not shared can&apos;t be kept attached: bind it first, or allow attaching it without administrator.</source>
        <translation>共有されていないデバイスのアタッチは維持できません。先にバインドするか、管理者なしでのアタッチを許可してください。</translation>
    </message>
    <message>
        <source>The device is not attached.</source>
        <translation>デバイスはアタッチされていません。</translation>
    </message>
    <message>
        <source>The device is not shared.</source>
        <translation>デバイスは共有されていません。</translation>
    </message>
    <message>
        <source>usbipd lists no hardware id for this device.</source>
        <translation>usbipd はこのデバイスのハードウェア ID を表示していません。</translation>
    </message>
    <message>
        <source>A rule allows attaching it already.</source>
        <translation>既に規則によってアタッチが許可されています。</translation>
    </message>
    <message>
        <source>No rule allows attaching it.</source>
        <translation>アタッチを許可する規則はありません。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Device %1 stays attached until it is unplugged, but Kelvane no longer attaches it again when it returns.
Close Kelvane?</source>
        <translation>デバイス %1 は取り外されるまでアタッチされたままですが、戻ってきても Kelvane は再度アタッチしなくなります。
Kelvane を閉じますか?</translation>
    </message>
    <message>
        <source>Devices %1 stay attached until they are unplugged, but Kelvane no longer attaches them again when they return.
Close Kelvane?</source>
        <translation>デバイス %1 は取り外されるまでアタッチされたままですが、戻ってきても Kelvane は再度アタッチしなくなります。
Kelvane を閉じますか?</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (維持)</translation>
    </message>
</context>
<context>
    <name>UsbWorker</name>
    <message>
        <source>usbipd.exe not found. Please install usbipd-win.</source>
        <translation>usbipd.exe が見つかりません。usbipd-win をインストールしてください。</translation>
    </message>
    <message>
        <source>Command timed out.</source>
        <translation>コマンドがタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>WslCapabilities</name>
    <message>
        <source>Needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>新しい WSL が必要です。&apos;wsl --update&apos; を実行してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>WslNames</name>
    <message>
        <source>Enter a name for the copy.</source>
        <translation>コピーの名前を入力してください。</translation>
    </message>
    <message>
        <source>A name may only contain letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;.</source>
        <translation>名前に使えるのは英字、数字、&apos;.&apos;、&apos;_&apos;、&apos;-&apos; だけです。</translation>
    </message>
    <message>
        <source>A distribution named %1 already exists.</source>
        <translation>%1 という名前のディストリビューションは既に存在します。</translation>
    </message>
    <message numerus="yes">
        <source>A name may have at most %n characters.</source>
        <translation>
            <numerusform>名前は最大 %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>A name cannot be &apos;.&apos; or &apos;..&apos;.</source>
        <translation>名前を &apos;.&apos; や &apos;..&apos; にすることはできません。</translation>
    </message>
    <message>
        <source>A name cannot begin with &apos;-&apos;.</source>
        <translation>名前を &apos;-&apos; で始めることはできません。</translation>
    </message>
    <message>
        <source>A name cannot end with &apos;.&apos;.</source>
        <translation>名前を &apos;.&apos; で終えることはできません。</translation>
    </message>
    <message>
        <source>%1 is a name Windows keeps for a device.</source>
        <translation>%1 は Windows がデバイス用に予約している名前です。</translation>
    </message>
</context>
<context>
    <name>WslOperations</name>
    <message>
        <source>%1 terminated.</source>
        <translation>%1 を停止しました。</translation>
    </message>
    <message>
        <source>Failed to terminate %1.</source>
        <translation>%1 を停止できませんでした。</translation>
    </message>
    <message>
        <source>%1 exported successfully to:
%2</source>
        <translation>%1 を次の場所にエクスポートしました:
%2</translation>
    </message>
    <message>
        <source>Failed to list distributions</source>
        <translation>ディストリビューションの一覧を取得できませんでした</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>オンラインのディストリビューション一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>%1 is now the default distribution.</source>
        <translation>%1 が既定のディストリビューションになりました。</translation>
    </message>
    <message>
        <source>Failed to set %1 as default.</source>
        <translation>%1 を既定に設定できませんでした。</translation>
    </message>
    <message>
        <source>%1 unregistered.</source>
        <translation>%1 の登録を解除しました。</translation>
    </message>
    <message>
        <source>Failed to unregister %1.</source>
        <translation>%1 の登録を解除できませんでした。</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 をエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>%1 imported successfully.</source>
        <translation>%1 をインポートしました。</translation>
    </message>
    <message>
        <source>Failed to import %1.</source>
        <translation>%1 をインポートできませんでした。</translation>
    </message>
    <message>
        <source>Opened terminal for %1.</source>
        <translation>%1 のターミナルを開きました。</translation>
    </message>
    <message>
        <source>Launched installer for %1 in a new terminal.</source>
        <translation>%1 のインストーラーを新しいターミナルで起動しました。</translation>
    </message>
    <message>
        <source>Opened a console that installs WSL.</source>
        <translation>WSL をインストールするコンソールを開きました。</translation>
    </message>
    <message>
        <source>Opened %1 in File Explorer.</source>
        <translation>%1 をエクスプローラーで開きました。</translation>
    </message>
    <message>
        <source>WSL has been shut down; no distribution is running.</source>
        <translation>WSL をシャットダウンしました。実行中のディストリビューションはありません。</translation>
    </message>
    <message>
        <source>Failed to shut down WSL.</source>
        <translation>WSL をシャットダウンできませんでした。</translation>
    </message>
    <message>
        <source>%1 moved to:
%2</source>
        <translation>%1 を次の場所に移動しました:
%2</translation>
    </message>
    <message>
        <source>Failed to move %1.</source>
        <translation>%1 を移動できませんでした。</translation>
    </message>
    <message>
        <source>%1 duplicated as %2.</source>
        <translation>%1 を %2 として複製しました。</translation>
    </message>
    <message>
        <source>%1 converted to WSL %2.</source>
        <translation>%1 を WSL %2 に変換しました。</translation>
    </message>
    <message>
        <source>Failed to convert %1 to WSL %2.</source>
        <translation>%1 を WSL %2 に変換できませんでした。</translation>
    </message>
    <message>
        <source>A partial copy %1 is left; remove it from its card.</source>
        <translation>不完全なコピー %1 が残っています。そのカードから削除してください。</translation>
    </message>
    <message>
        <source>A partial copy %1 may be left; if its card shows, remove it there.</source>
        <translation>不完全なコピー %1 が残っている可能性があります。カードが表示されたら、そこから削除してください。</translation>
    </message>
    <message>
        <source>Could not list the installed distributions to check the name %1; nothing was copied.</source>
        <translation>名前 %1 を確認するためにインストール済みのディストリビューションを一覧表示できませんでした。何もコピーされていません。</translation>
    </message>
    <message>
        <source>%1 is not installed any more; nothing was copied.</source>
        <translation>%1 はもうインストールされていません。何もコピーされていません。</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: its export failed.</source>
        <translation>%1 を複製できませんでした: エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to duplicate %1: the import of its copy %2 failed.</source>
        <translation>%1 を複製できませんでした: コピー %2 のインポートに失敗しました。</translation>
    </message>
    <message>
        <source>%1 installed successfully.</source>
        <translation>%1 をインストールしました。</translation>
    </message>
    <message>
        <source>Failed to install %1.</source>
        <translation>%1 をインストールできませんでした。</translation>
    </message>
    <message>
        <source>The disk of %1 may now grow to %2 GB.</source>
        <translation>%1 のディスクは %2 GB まで拡張できるようになりました。</translation>
    </message>
    <message>
        <source>Failed to change the disk size limit of %1.</source>
        <translation>%1 のディスク サイズの上限を変更できませんでした。</translation>
    </message>
    <message>
        <source>%1 is now the default user of %2.</source>
        <translation>%1 が %2 の既定のユーザーになりました。</translation>
    </message>
    <message>
        <source>Failed to set the default user of %1.</source>
        <translation>%1 の既定のユーザーを設定できませんでした。</translation>
    </message>
</context>
<context>
    <name>WslParsers</name>
    <message>
        <source>Failed to list distributions</source>
        <translation>ディストリビューションの一覧を取得できませんでした</translation>
    </message>
    <message>
        <source>Could not fetch online distribution list.</source>
        <translation>オンラインのディストリビューション一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>This needs a newer WSL. Run &apos;wsl --update&apos; and try again.</source>
        <translation>新しい WSL が必要です。&apos;wsl --update&apos; を実行してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>WslWorker</name>
    <message>
        <source>wsl.exe not found</source>
        <translation>wsl.exe が見つかりません</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>コマンドがタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutPage</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Manages the Windows Subsystem for Linux and shares USB devices with it, through wsl.exe and usbipd-win.</source>
        <translation>wsl.exe と usbipd-win を使って、Windows Subsystem for Linux を管理し、USB デバイスを共有します。</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>プロジェクト ページ</translation>
    </message>
    <message>
        <source>Windows Subsystem for Linux</source>
        <translation>Windows Subsystem for Linux</translation>
    </message>
    <message>
        <source>WSL versions</source>
        <translation>WSL のバージョン</translation>
    </message>
    <message>
        <source>Reading the versions…</source>
        <translation>バージョンを読み取っています…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the versions, as wsl --version prints them</source>
        <translation>wsl --version の出力どおりにバージョンをコピー</translation>
    </message>
    <message>
        <source>USB sharing</source>
        <translation>USB 共有</translation>
    </message>
    <message>
        <source>wsl.exe reported no versions. The WSL of the Microsoft Store does; run &apos;wsl --update&apos; to get it.</source>
        <translation>wsl.exe はバージョンを報告しませんでした。Microsoft Store の WSL は報告します。&apos;wsl --update&apos; を実行して入手してください。</translation>
    </message>
    <message>
        <source>usbipd-win is not installed</source>
        <translation>usbipd-win はインストールされていません</translation>
    </message>
    <message>
        <source>usbipd-win is installed; its version could not be read.</source>
        <translation>usbipd-win はインストールされていますが、バージョンを読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>kelvane::DefaultUserDialog</name>
    <message>
        <source>Default User</source>
        <translation>既定のユーザー</translation>
    </message>
    <message>
        <source>The user that &apos;%1&apos; starts as, in its shells and in File Explorer.
&apos;%1&apos; will start, so that WSL can look the user up in it.</source>
        <translation>&apos;%1&apos; のシェルとエクスプローラーで使われるユーザーです。
WSL がユーザーを確認できるように、&apos;%1&apos; が起動します。</translation>
    </message>
    <message>
        <source>Set User</source>
        <translation>ユーザーを設定</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Type the user&apos;s name.</source>
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>A user name has no spaces.</source>
        <translation>ユーザー名に空白は使えません。</translation>
    </message>
    <message>
        <source>A user name is at most %1 characters long.</source>
        <translation>ユーザー名は %1 文字以内です。</translation>
    </message>
</context>
<context>
    <name>kelvane::DiskLimitDialog</name>
    <message>
        <source>The size of the disk of &apos;%1&apos; cannot be read here.</source>
        <translation>&apos;%1&apos; のディスクのサイズはここでは読み取れません。</translation>
    </message>
    <message>
        <source>The disk file of &apos;%1&apos; takes %2 now.</source>
        <translation>&apos;%1&apos; のディスク ファイルは現在 %2 です。</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>ディスク サイズの上限</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>上限を変更</translation>
    </message>
    <message>
        <source>New size limit (GB)</source>
        <translation>新しいサイズの上限 (GB)</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>1 から %1 までの整数 (GB) を入力してください。</translation>
    </message>
</context>
<context>
    <name>kelvane::DistroCard</name>
    <message>
        <source>Open a shell in &apos;%1&apos;</source>
        <translation>&apos;%1&apos; でシェルを開く</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>既定に設定</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export this distribution to a .tar file</source>
        <translation>このディストリビューションを .tar ファイルにエクスポートします</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>その他の操作</translation>
    </message>
    <message>
        <source>Open in File Explorer</source>
        <translation>エクスプローラーで開く</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <source>Duplicate…</source>
        <translation>複製…</translation>
    </message>
    <message>
        <source>Convert to WSL %1</source>
        <translation>WSL %1 に変換</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3, default</source>
        <translation>%1、%2、WSL %3、既定</translation>
    </message>
    <message>
        <source>%1, %2, WSL %3</source>
        <translation>%1、%2、WSL %3</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 のその他の操作</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the state %2; its actions wait until that ends.</source>
        <translation>&apos;%1&apos; は %2 の状態です。終わるまで操作はできません。</translation>
    </message>
    <message>
        <source>Only a WSL 2 distribution has a virtual disk.</source>
        <translation>仮想ディスクを持つのは WSL 2 のディストリビューションだけです。</translation>
    </message>
    <message>
        <source>Disk size limit…</source>
        <translation>ディスク サイズの上限…</translation>
    </message>
    <message>
        <source>Default user…</source>
        <translation>既定のユーザー…</translation>
    </message>
</context>
<context>
    <name>kelvane::DistrosPage</name>
    <message>
        <source>Installed Distributions</source>
        <translation>インストール済みディストリビューション</translation>
    </message>
    <message>
        <source>Shut Down WSL</source>
        <translation>WSL をシャットダウン</translation>
    </message>
    <message>
        <source>Stop every running distribution and WSL itself</source>
        <translation>実行中のすべてのディストリビューションと WSL 自体を停止します</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>No WSL distributions found. Go to the Install tab to add one.</source>
        <translation>WSL ディストリビューションが見つかりません。[インストール] タブで追加してください。</translation>
    </message>
    <message>
        <source>Go to Install</source>
        <translation>[インストール] へ移動</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The distributions could not be listed.</source>
        <translation>ディストリビューションの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>インストーラーを起動できませんでした</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>インストーラーを起動しました</translation>
    </message>
    <message>
        <source>Export &apos;%1&apos;</source>
        <translation>&apos;%1&apos; をエクスポート</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>Exporting &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; をエクスポートしています。しばらくお待ちください。時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Remove Distribution</source>
        <translation>ディストリビューションの削除</translation>
    </message>
    <message>
        <source>Are you sure you want to unregister &apos;%1&apos;?
This will permanently delete all data in this distribution.</source>
        <translation>&apos;%1&apos; の登録を解除しますか?
このディストリビューションのすべてのデータが完全に削除されます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Shut down WSL now?
Every running distribution stops, and the programs running in it are closed.</source>
        <translation>今すぐ WSL をシャットダウンしますか?
実行中のすべてのディストリビューションが停止し、その中で実行中のプログラムは終了します。</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>&apos;%1&apos; を移動</translation>
    </message>
    <message>
        <source>Move Distribution</source>
        <translation>ディストリビューションの移動</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is running. It must stop before it moves to:
%2
Stop it and move it now?</source>
        <translation>&apos;%1&apos; は実行中です。次の場所に移動する前に停止する必要があります:
%2
今すぐ停止して移動しますか?</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>移動中…</translation>
    </message>
    <message>
        <source>Moving &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; を移動しています。しばらくお待ちください。時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>複製中…</translation>
    </message>
    <message>
        <source>Duplicating &apos;%1&apos;, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; を複製しています。しばらくお待ちください。時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Convert Distribution</source>
        <translation>ディストリビューションの変換</translation>
    </message>
    <message>
        <source>Convert &apos;%1&apos; to WSL %2?
Conversion can take a long time, up to many minutes for a large distribution. It is stopped while it converts.</source>
        <translation>&apos;%1&apos; を WSL %2 に変換しますか?
変換には時間がかかり、大きなディストリビューションでは数分以上かかることがあります。変換中は停止します。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>変換中…</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to WSL %2, please wait. This may take a while.</source>
        <translation>&apos;%1&apos; を WSL %2 に変換しています。しばらくお待ちください。時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Disk Size Limit</source>
        <translation>ディスク サイズの上限</translation>
    </message>
    <message>
        <source>Change Limit</source>
        <translation>上限を変更</translation>
    </message>
    <message>
        <source>Resizing…</source>
        <translation>サイズを変更しています…</translation>
    </message>
    <message>
        <source>Changing the disk size limit of &apos;%1&apos;, please wait.</source>
        <translation>&apos;%1&apos; のディスク サイズの上限を変更しています。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>kelvane::DuplicateDialog</name>
    <message>
        <source>Duplicate Distribution</source>
        <translation>ディストリビューションの複製</translation>
    </message>
    <message>
        <source>Make a copy of &apos;%1&apos; under a new name.
The copy takes as much disk space as the original.</source>
        <translation>&apos;%1&apos; のコピーを新しい名前で作成します。
コピーは元と同じだけのディスク領域を使用します。</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>インストール先 (フォルダー)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>インストール先のフォルダーを参照</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>インストール先の選択</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallOptionsDialog</name>
    <message>
        <source>Install Options</source>
        <translation>インストール オプション</translation>
    </message>
    <message>
        <source>Install %1 under a name and in a folder of your own, with a limit to its disk&apos;s size.
A field left empty keeps WSL&apos;s own choice.</source>
        <translation>%1 を独自の名前とフォルダーに、ディスク サイズの上限を付けてインストールします。
空のフィールドは WSL の既定のままになります。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>インストール先 (フォルダー)</translation>
    </message>
    <message>
        <source>WSL&apos;s default location</source>
        <translation>WSL の既定の場所</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>インストール先のフォルダーを参照</translation>
    </message>
    <message>
        <source>Disk size limit (GB, optional)</source>
        <translation>ディスク サイズの上限 (GB、省略可能)</translation>
    </message>
    <message>
        <source>WSL&apos;s default</source>
        <translation>WSL の既定値</translation>
    </message>
    <message>
        <source>Fixed size: take the whole size on disk now</source>
        <translation>固定サイズ: 今すぐディスク上にサイズ全体を確保する</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>インストール先の選択</translation>
    </message>
    <message>
        <source>Type a whole number of GB from 1 to %1.</source>
        <translation>1 から %1 までの整数 (GB) を入力してください。</translation>
    </message>
</context>
<context>
    <name>kelvane::InstallPage</name>
    <message>
        <source>No distribution selected.</source>
        <translation>ディストリビューションが選択されていません。</translation>
    </message>
    <message>
        <source>Install / Import Distributions</source>
        <translation>ディストリビューションのインストール / インポート</translation>
    </message>
    <message>
        <source>Install from Catalogue</source>
        <translation>カタログからインストール</translation>
    </message>
    <message>
        <source>Import from .tar</source>
        <translation>.tar からインポート</translation>
    </message>
    <message>
        <source>Reload available distributions</source>
        <translation>利用可能なディストリビューションを再読み込みします</translation>
    </message>
    <message>
        <source>Select a distribution and click Install. Requires an internet connection and WSL 2 to be enabled.</source>
        <translation>ディストリビューションを選択して [インストール] をクリックします。インターネット接続と WSL 2 の有効化が必要です。</translation>
    </message>
    <message>
        <source>Search distributions…</source>
        <translation>ディストリビューションを検索…</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Import a previously exported WSL distribution from a .tar archive. Provide a unique name, choose where to install it, and select the archive.</source>
        <translation>以前にエクスポートした WSL ディストリビューションを .tar アーカイブからインポートします。一意の名前を指定し、インストール先とアーカイブを選択してください。</translation>
    </message>
    <message>
        <source>e.g. MyUbuntu</source>
        <translation>例: MyUbuntu</translation>
    </message>
    <message>
        <source>Distribution name</source>
        <translation>ディストリビューション名</translation>
    </message>
    <message>
        <source>Install location (folder)</source>
        <translation>インストール先 (フォルダー)</translation>
    </message>
    <message>
        <source>Browse for install folder</source>
        <translation>インストール先のフォルダーを参照</translation>
    </message>
    <message>
        <source>Select a .tar file…</source>
        <translation>.tar ファイルを選択…</translation>
    </message>
    <message>
        <source>TAR archive</source>
        <translation>TAR アーカイブ</translation>
    </message>
    <message>
        <source>Browse for .tar archive</source>
        <translation>.tar アーカイブを参照</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>No distribution matches “%1”.</source>
        <translation>「%1」に一致するディストリビューションはありません。</translation>
    </message>
    <message>
        <source>The catalogue could not be fetched.</source>
        <translation>カタログを取得できませんでした。</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>Installer Launched</source>
        <translation>インストーラーを起動しました</translation>
    </message>
    <message>
        <source>Failed to Launch Installer</source>
        <translation>インストーラーを起動できませんでした</translation>
    </message>
    <message>
        <source>Could not fetch distributions</source>
        <translation>ディストリビューションを取得できませんでした</translation>
    </message>
    <message>
        <source>Select Install Location</source>
        <translation>インストール先の選択</translation>
    </message>
    <message>
        <source>Select TAR Archive</source>
        <translation>TAR アーカイブの選択</translation>
    </message>
    <message>
        <source>TAR Archive (*.tar);;All Files (*)</source>
        <translation>TAR アーカイブ (*.tar);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Importing, please wait…</source>
        <translation>インポートしています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>インポートしました</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <extracomment>Stands for the distribution name, not yet typed, in the folder an import goes to.</extracomment>
        <translation>&lt;名前&gt;</translation>
    </message>
    <message>
        <source>%1 is no longer selected: the search changed.</source>
        <translation>検索が変わったため、%1 の選択は解除されました。</translation>
    </message>
    <message>
        <source>Search distributions</source>
        <translation>ディストリビューションを検索</translation>
    </message>
    <message>
        <source>Install options</source>
        <translation>インストール オプション</translation>
    </message>
    <message>
        <source>Import a distribution from a .tar, .tar.gz or .tar.xz archive, a .wsl distribution file or a .vhdx virtual disk. Provide a unique name, choose where to install it, and select the file.</source>
        <translation>.tar、.tar.gz、.tar.xz アーカイブ、.wsl ディストリビューション ファイル、または .vhdx 仮想ディスクからディストリビューションをインポートします。一意の名前を指定し、インストール先を選んで、ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Archive or distribution file</source>
        <translation>アーカイブまたはディストリビューション ファイル</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>ファイルを参照</translation>
    </message>
    <message>
        <source>Select a file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose the name, the folder and the disk size</source>
        <translation>名前、フォルダー、ディスク サイズを選択</translation>
    </message>
    <message>
        <source>Select a Distribution File</source>
        <translation>ディストリビューション ファイルの選択</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>Distributions</source>
        <translation>ディストリビューション</translation>
    </message>
    <message>
        <source>USB Sharing</source>
        <translation>USB 共有</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>終了処理中</translation>
    </message>
    <message>
        <source>Close Kelvane</source>
        <translation>Kelvane を閉じる</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>それでも閉じる</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>待機を続ける</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>kelvane::RunningChanges</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a list&apos;s items</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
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
        <translation>%1の完了を待っています。完了すると Kelvane は閉じます。</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish; Kelvane will close when they end.</source>
        <translation>%1の完了を待っています。すべて完了すると Kelvane は閉じます。</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when it ends.</source>
        <translation>今閉じると、%1の途中で %3 が終了します。%2
その後 Kelvane 自体も完全に終了します。待つと、完了したときに自動的に閉じます。</translation>
    </message>
    <message>
        <source>Closing now ends %3 half-way through %1. %2
Kelvane itself then ends completely; if you wait, it closes by itself when they end.</source>
        <translation>今閉じると、%1の途中で %3 が終了します。%2
その後 Kelvane 自体も完全に終了します。待つと、すべて完了したときに自動的に閉じます。</translation>
    </message>
    <message>
        <source>Device %1 may be left as it was.</source>
        <translation>デバイス %1 は元の状態のままになる可能性があります。</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>the export of %1</source>
        <translation>%1 のエクスポート</translation>
    </message>
    <message>
        <source>The archive &apos;%2&apos; is left incomplete and is no backup; WSL may leave %1 in the state Exporting.</source>
        <translation>アーカイブ &apos;%2&apos; は不完全なままで、バックアップにはなりません。WSL は %1 を Exporting の状態のままにする可能性があります。</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>インポート中…</translation>
    </message>
    <message>
        <source>the import of %1</source>
        <translation>%1 のインポート</translation>
    </message>
    <message>
        <source>%1 may be left half-imported; remove it and import it again.</source>
        <translation>%1 は途中までしかインポートされていない可能性があります。削除してからもう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>削除中…</translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation>%1 の削除</translation>
    </message>
    <message>
        <source>%1 may be left partly removed.</source>
        <translation>%1 は一部だけ削除された状態になる可能性があります。</translation>
    </message>
    <message>
        <source>Setting as default…</source>
        <translation>既定に設定中…</translation>
    </message>
    <message>
        <source>the change of the default to %1</source>
        <translation>%1 を既定にする変更</translation>
    </message>
    <message>
        <source>WSL may or may not make %1 the default.</source>
        <translation>WSL が %1 を既定にするかどうかはわかりません。</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>the stop of %1</source>
        <translation>%1 の停止</translation>
    </message>
    <message>
        <source>%1 may or may not stop.</source>
        <translation>%1 が停止するかどうかはわかりません。</translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation>移動中…</translation>
    </message>
    <message>
        <source>the move of %1</source>
        <translation>%1 の移動</translation>
    </message>
    <message>
        <source>%1 may be left half-moved.</source>
        <translation>%1 は途中までしか移動されていない可能性があります。</translation>
    </message>
    <message>
        <source>Duplicating…</source>
        <translation>複製中…</translation>
    </message>
    <message>
        <source>the copy of %1</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>A half-made copy of %1 and its temporary archive may be left behind.</source>
        <translation>%1 の作りかけのコピーと一時アーカイブが残る可能性があります。</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>変換中…</translation>
    </message>
    <message>
        <source>the conversion of %1</source>
        <translation>%1 の変換</translation>
    </message>
    <message>
        <source>%1 may be left half-converted.</source>
        <translation>%1 は途中までしか変換されていない可能性があります。</translation>
    </message>
    <message>
        <source>Shutting down…</source>
        <translation>シャットダウン中…</translation>
    </message>
    <message>
        <source>the shutdown of WSL</source>
        <translation>WSL のシャットダウン</translation>
    </message>
    <message>
        <source>Some distributions may still run.</source>
        <translation>一部のディストリビューションが実行中のままになる可能性があります。</translation>
    </message>
    <message>
        <source>Binding…</source>
        <translation>バインド中…</translation>
    </message>
    <message>
        <source>the binding of device %1</source>
        <translation>デバイス %1 のバインド</translation>
    </message>
    <message>
        <source>Attaching…</source>
        <translation>アタッチ中…</translation>
    </message>
    <message>
        <source>the attachment of device %1</source>
        <translation>デバイス %1 のアタッチ</translation>
    </message>
    <message>
        <source>Detaching…</source>
        <translation>デタッチ中…</translation>
    </message>
    <message>
        <source>the detachment of device %1</source>
        <translation>デバイス %1 のデタッチ</translation>
    </message>
    <message>
        <source>Unbinding…</source>
        <translation>バインド解除中…</translation>
    </message>
    <message>
        <source>the unbinding of device %1</source>
        <translation>デバイス %1 のバインド解除</translation>
    </message>
    <message>
        <source>%1 will be cut. %2</source>
        <comment>the change; what it then leaves</comment>
        <translation>%1 は中断されます。%2</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is taken by %2, which is still running; choose another folder.</source>
        <translation>フォルダー &apos;%1&apos; は実行中の %2 が使用しています。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Allowing…</source>
        <translation>許可中…</translation>
    </message>
    <message>
        <source>the allowance of device %1</source>
        <translation>デバイス %1 の許可</translation>
    </message>
    <message>
        <source>Removing the allowance…</source>
        <translation>許可を削除中…</translation>
    </message>
    <message>
        <source>the removal of the allowance of device %1</source>
        <translation>デバイス %1 の許可の削除</translation>
    </message>
    <message>
        <source>Detaching all…</source>
        <translation>すべてデタッチ中…</translation>
    </message>
    <message>
        <source>the detachment of every device</source>
        <translation>すべてのデバイスのデタッチ</translation>
    </message>
    <message>
        <source>Some devices may stay attached.</source>
        <translation>一部のデバイスはアタッチされたままになる可能性があります。</translation>
    </message>
    <message>
        <source>Unbinding all…</source>
        <translation>すべてバインド解除中…</translation>
    </message>
    <message>
        <source>the unbinding of every device</source>
        <translation>すべてのデバイスのバインド解除</translation>
    </message>
    <message>
        <source>Some devices may stay shared.</source>
        <translation>一部のデバイスは共有されたままになる可能性があります。</translation>
    </message>
    <message>
        <source>Resizing the disk…</source>
        <translation>ディスクのサイズを変更しています…</translation>
    </message>
    <message>
        <source>the disk size change of %1</source>
        <translation>%1 のディスク サイズの変更</translation>
    </message>
    <message>
        <source>The disk of %1 may keep its old size limit.</source>
        <translation>%1 のディスクは以前のサイズの上限のままになる可能性があります。</translation>
    </message>
    <message>
        <source>Setting the default user…</source>
        <translation>既定のユーザーを設定しています…</translation>
    </message>
    <message>
        <source>the change of the default user of %1</source>
        <translation>%1 の既定のユーザーの変更</translation>
    </message>
    <message>
        <source>%1 may keep its default user.</source>
        <translation>%1 は既定のユーザーのままになる可能性があります。</translation>
    </message>
</context>
<context>
    <name>kelvane::UsbPage</name>
    <message>
        <source>USB Device Sharing</source>
        <translation>USB デバイスの共有</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Manage USB devices shared with WSL using usbipd-win. Binding may require administrator privileges.</source>
        <translation>usbipd-win を使って WSL と共有する USB デバイスを管理します。バインドには管理者特権が必要な場合があります。</translation>
    </message>
    <message>
        <source>Target WSL Distribution:</source>
        <translation>対象の WSL ディストリビューション:</translation>
    </message>
    <message>
        <source>Force bind</source>
        <translation>強制的にバインド</translation>
    </message>
    <message>
        <source>Pass --force flag to usbipd bind</source>
        <translation>usbipd bind に --force オプションを渡します</translation>
    </message>
    <message>
        <source>Bus ID</source>
        <translation>バス ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>バインド</translation>
    </message>
    <message>
        <source>Bind selected device (share it with WSL)</source>
        <translation>選択したデバイスをバインドします (WSL と共有)</translation>
    </message>
    <message>
        <source>Attach to WSL</source>
        <translation>WSL にアタッチ</translation>
    </message>
    <message>
        <source>Attach the bound device to the selected WSL distribution</source>
        <translation>バインドしたデバイスを選択した WSL ディストリビューションにアタッチします</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>デタッチ</translation>
    </message>
    <message>
        <source>Detach device from WSL</source>
        <translation>デバイスを WSL からデタッチします</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>バインド解除</translation>
    </message>
    <message>
        <source>Unbind selected device (stop sharing with WSL)</source>
        <translation>選択したデバイスのバインドを解除します (WSL との共有を停止)</translation>
    </message>
    <message>
        <source>USB Warning</source>
        <translation>USB の警告</translation>
    </message>
    <message>
        <source>The USB devices could not be listed.</source>
        <translation>USB デバイスの一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Please select a USB device from the table first.</source>
        <translation>先に表から USB デバイスを選択してください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(既定)</translation>
    </message>
    <message>
        <source>Target WSL distribution</source>
        <translation>対象の WSL ディストリビューション</translation>
    </message>
    <message>
        <source>USB devices</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>Kelvane attaches this device again whenever it is plugged in again, until Keep attached is turned off or Kelvane closes. Nothing of it is kept after Kelvane closes.</source>
        <translation>[アタッチを維持] をオフにするか Kelvane を閉じるまで、このデバイスが再度接続されるたびに Kelvane が再度アタッチします。Kelvane を閉じた後は何も保持されません。</translation>
    </message>
    <message>
        <source>Detach All</source>
        <translation>すべてデタッチ</translation>
    </message>
    <message>
        <source>Detach every device from WSL</source>
        <translation>すべてのデバイスを WSL からデタッチ</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>すべてバインド解除</translation>
    </message>
    <message>
        <source>Unbind every device (stop sharing them with WSL); needs administrator rights</source>
        <translation>すべてのデバイスのバインドを解除 (WSL との共有を停止)。管理者権限が必要です</translation>
    </message>
    <message>
        <source>More actions for this device</source>
        <translation>このデバイスのその他の操作</translation>
    </message>
    <message>
        <source>More actions for device %1</source>
        <translation>デバイス %1 のその他の操作</translation>
    </message>
    <message>
        <source>Kelvane keeps this device attached: turn Keep attached off first.</source>
        <translation>Kelvane がこのデバイスのアタッチを維持しています。先に [アタッチを維持] をオフにしてください。</translation>
    </message>
    <message>
        <source>Kelvane keeps devices attached: turn Keep attached off first.</source>
        <translation>Kelvane がデバイスのアタッチを維持しています。先に [アタッチを維持] をオフにしてください。</translation>
    </message>
    <message>
        <source>Unbind All Devices</source>
        <translation>すべてのデバイスのバインド解除</translation>
    </message>
    <message>
        <source>Stop sharing every device with WSL?
Attached devices are detached, and none can be attached again until it is bound again, which needs administrator rights.</source>
        <translation>すべてのデバイスの WSL との共有を停止しますか?
アタッチされたデバイスはデタッチされ、再度バインドするまでアタッチできません。バインドには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>管理者として実行</translation>
    </message>
    <message>
        <source>Keep attached</source>
        <translation>アタッチを維持</translation>
    </message>
    <message>
        <source>Attach it now and again whenever it is plugged in again, while Kelvane runs</source>
        <translation>Kelvane の実行中は、今すぐアタッチし、再度接続されるたびに再度アタッチします</translation>
    </message>
    <message>
        <source>Allow attaching without administrator</source>
        <translation>管理者なしでのアタッチを許可</translation>
    </message>
    <message>
        <source>A rule of usbipd lets this device be attached without binding it first; adding it needs administrator rights once</source>
        <translation>usbipd の規則により、このデバイスを先にバインドせずにアタッチできるようになります。規則の追加には一度だけ管理者権限が必要です</translation>
    </message>
    <message>
        <source>Remove the allowance</source>
        <translation>許可を削除</translation>
    </message>
    <message>
        <source>Remove the rules that let this device be attached without binding it; needs administrator rights</source>
        <translation>このデバイスをバインドせずにアタッチできるようにする規則を削除します。管理者権限が必要です</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached; it stays attached until it is unplugged.</source>
        <translation>デバイス %1 のアタッチは維持されなくなりました。取り外されるまでアタッチされたままです。</translation>
    </message>
    <message>
        <source>Device %1 is no longer kept attached: %2</source>
        <translation>デバイス %1 のアタッチは維持されなくなりました: %2</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kit::NavigationWindow</name>
    <message>
        <source>Open navigation</source>
        <translation>ナビゲーションを開く</translation>
    </message>
    <message>
        <source>Close navigation</source>
        <translation>ナビゲーションを閉じる</translation>
    </message>
</context>
<context>
    <name>kit::Notification</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Notifications waiting for room: %1. Each shows when one before it closes.</source>
        <translation>表示を待っている通知: %1。前の通知が閉じると、順に表示されます。</translation>
    </message>
</context>
</TS>
