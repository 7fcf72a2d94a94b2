<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>See the manual page zifferlo(1) for more.</source>
        <translation>Mehr steht in der Handbuchseite zifferlo(1).</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>A small desktop calculator: one window with a one-line display and nineteen
buttons. It takes no arguments besides Qt&apos;s standard options, such as
-platform, -style and -reverse.</source>
        <translation>Ein kleiner Taschenrechner: ein Fenster mit einer einzeiligen Anzeige und
neunzehn Tasten. Er nimmt keine Argumente außer den Standardoptionen von Qt
wie -platform, -style und -reverse.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt diese Hilfe zu den Optionen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;zifferlo --help&apos; for more information.</source>
        <translation>Mehr dazu zeigt &apos;zifferlo --help&apos;.</translation>
    </message>
</context>
</TS>
