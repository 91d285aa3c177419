<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Parlio Version 4.0</source>
        <translation>Parlio Version 4.0</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Parlio authors</source>
        <translation>Copyright (c) 2026 die Parlio-Autoren</translation>
    </message>
    <message>
        <source>Report bugs on the project&apos;s issue tracker</source>
        <translation>Fehler bitte im Projekt-Tracker melden</translation>
    </message>
    <message>
        <source>Artwork drawn by the Parlio authors</source>
        <translation>Grafiken von den Parlio-Autoren</translation>
    </message>
    <message>
        <source>Released under the MIT licence</source>
        <translation>Veröffentlicht unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>About Parlio</source>
        <translation>Über Parlio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a quotation from your own file from time to time, from the tray.</source>
        <translation>Zeigt ab und zu ein Zitat aus Ihrer eigenen Datei und wartet dazwischen im Infobereich.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Another one    Ctrl+A</source>
        <translation>&amp;Noch eins    Strg+A</translation>
    </message>
    <message>
        <source>&amp;Thanks</source>
        <translation>&amp;Danke</translation>
    </message>
    <message>
        <source>&amp;Edit File</source>
        <translation>Datei &amp;bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Copy Quote    Ctrl+C</source>
        <translation>Zitat &amp;kopieren    Strg+C</translation>
    </message>
    <message>
        <source>Change &amp;Options</source>
        <translation>&amp;Optionen ändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help A&amp;bout</source>
        <translation>&amp;Über Parlio</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No text file found. Please reset options.</source>
        <translation>Keine Textdatei gefunden. Bitte die Optionen anpassen.</translation>
    </message>
    <message>
        <source>Text file is empty. Please reset options.</source>
        <translation>Die Textdatei ist leer. Bitte die Optionen anpassen.</translation>
    </message>
    <message>
        <source>Click for menu</source>
        <translation>Menü öffnen</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Click OK when you have finished editing the file</source>
        <translation>Klicken Sie auf OK, sobald Sie die Datei fertig bearbeitet haben</translation>
    </message>
    <message>
        <source>Text file is larger than 16 MB. Please reset options.</source>
        <translation>Die Textdatei ist größer als 16 MB. Bitte die Optionen anpassen.</translation>
    </message>
    <message>
        <source>Parlio could not change how it starts at login.</source>
        <translation>Parlio konnte den Start beim Anmelden nicht ändern.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Read file in sequence</source>
        <translation>Der Reihe nach lesen</translation>
    </message>
    <message>
        <source>How long should the text remain visible ?</source>
        <translation>Wie lange bleibt der Text sichtbar?</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Path and filename of .txt file</source>
        <translation>Pfad und Name der .txt-Datei</translation>
    </message>
    <message>
        <source>Choose another text editor ...</source>
        <translation>Anderen Texteditor wählen ...</translation>
    </message>
    <message>
        <source>How often should the text appear?</source>
        <translation>Wie oft soll der Text erscheinen?</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Turn off beep</source>
        <translation>Piepton aus</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>The path is too long: at most 254 bytes.</source>
        <translation>Der Pfad ist zu lang: höchstens 254 Bytes.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Browse for the .txt file</source>
        <translation>Die .txt-Datei suchen</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Browse for the text editor</source>
        <translation>Den Texteditor suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save the options and close</source>
        <translation>Optionen speichern und schließen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About Parlio...</source>
        <translation>&amp;Über Parlio...</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>Eine &amp;Stunde pausieren</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>Parlio - next quotation at %1</source>
        <translation>Parlio - nächstes Zitat um %1</translation>
    </message>
    <message>
        <source>Parlio - paused until %1</source>
        <translation>Parlio - pausiert bis %1</translation>
    </message>
</context>
</TS>
