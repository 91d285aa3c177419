<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Parlio Version 4.0</source>
        <translation>Parlio versión 4.0</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Parlio authors</source>
        <translation>Copyright (c) 2026 los autores de Parlio</translation>
    </message>
    <message>
        <source>Report bugs on the project&apos;s issue tracker</source>
        <translation>Notifique los fallos en el gestor del proyecto</translation>
    </message>
    <message>
        <source>Artwork drawn by the Parlio authors</source>
        <translation>Ilustraciones de los autores de Parlio</translation>
    </message>
    <message>
        <source>Released under the MIT licence</source>
        <translation>Publicado bajo la licencia MIT</translation>
    </message>
    <message>
        <source>About Parlio</source>
        <translation>Acerca de Parlio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a quotation from your own file from time to time, from the tray.</source>
        <translation>Muestra de vez en cuando una cita de su propio archivo, desde el área de notificación.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Another one    Ctrl+A</source>
        <translation>&amp;Otra cita    Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Thanks</source>
        <translation>&amp;Gracias</translation>
    </message>
    <message>
        <source>&amp;Edit File</source>
        <translation>&amp;Editar archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Quote    Ctrl+C</source>
        <translation>&amp;Copiar cita    Ctrl+C</translation>
    </message>
    <message>
        <source>Change &amp;Options</source>
        <translation>Cambiar o&amp;pciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help A&amp;bout</source>
        <translation>Acerca &amp;de Parlio</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No text file found. Please reset options.</source>
        <translation>No se encontró el archivo de texto. Por favor, revise las opciones.</translation>
    </message>
    <message>
        <source>Text file is empty. Please reset options.</source>
        <translation>El archivo de texto está vacío. Por favor, revise las opciones.</translation>
    </message>
    <message>
        <source>Click for menu</source>
        <translation>Haga clic para abrir el menú</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Editar archivo</translation>
    </message>
    <message>
        <source>Click OK when you have finished editing the file</source>
        <translation>Haga clic en Aceptar cuando termine de editar el archivo</translation>
    </message>
    <message>
        <source>Text file is larger than 16 MB. Please reset options.</source>
        <translation>El archivo de texto supera los 16 MB. Por favor, revise las opciones.</translation>
    </message>
    <message>
        <source>Parlio could not change how it starts at login.</source>
        <translation>Parlio no ha podido cambiar si se abre al iniciar sesión.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Read file in sequence</source>
        <translation>Leer en orden</translation>
    </message>
    <message>
        <source>How long should the text remain visible ?</source>
        <translation>¿Cuánto tiempo se ve el texto?</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Path and filename of .txt file</source>
        <translation>Ruta y nombre del archivo .txt</translation>
    </message>
    <message>
        <source>Choose another text editor ...</source>
        <translation>Elegir otro editor de texto ...</translation>
    </message>
    <message>
        <source>How often should the text appear?</source>
        <translation>¿Cada cuánto debe aparecer?</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Turn off beep</source>
        <translation>Sin pitido</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>The path is too long: at most 254 bytes.</source>
        <translation>La ruta es demasiado larga: 254 bytes como máximo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Browse for the .txt file</source>
        <translation>Buscar el archivo .txt</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Browse for the text editor</source>
        <translation>Buscar el editor de texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save the options and close</source>
        <translation>Guardar las opciones y cerrar</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About Parlio...</source>
        <translation>&amp;Acerca de Parlio...</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Pausar una hora</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>&amp;Iniciar al entrar</translation>
    </message>
    <message>
        <source>Parlio - next quotation at %1</source>
        <translation>Parlio - próxima cita a las %1</translation>
    </message>
    <message>
        <source>Parlio - paused until %1</source>
        <translation>Parlio - en pausa hasta las %1</translation>
    </message>
</context>
</TS>
