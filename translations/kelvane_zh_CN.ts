<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
