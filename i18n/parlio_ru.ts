<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Parlio Version 4.0</source>
        <translation>Parlio, версия 4.0</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Parlio authors</source>
        <translation>Copyright (c) 2026 авторы Parlio</translation>
    </message>
    <message>
        <source>Report bugs on the project&apos;s issue tracker</source>
        <translation>Сообщайте об ошибках в трекере проекта</translation>
    </message>
    <message>
        <source>Artwork drawn by the Parlio authors</source>
        <translation>Рисунки: авторы Parlio</translation>
    </message>
    <message>
        <source>Released under the MIT licence</source>
        <translation>Распространяется по лицензии MIT</translation>
    </message>
    <message>
        <source>About Parlio</source>
        <translation>О программе Parlio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a quotation from your own file from time to time, from the tray.</source>
        <translation>Время от времени показывает цитату из вашего собственного файла. Работает в области уведомлений.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Неизвестный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Another one    Ctrl+A</source>
        <translation>&amp;Другая цитата    Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Thanks</source>
        <translation>&amp;Спасибо</translation>
    </message>
    <message>
        <source>&amp;Edit File</source>
        <translation>&amp;Изменить файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Copy Quote    Ctrl+C</source>
        <translation>&amp;Копировать цитату    Ctrl+C</translation>
    </message>
    <message>
        <source>Change &amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>Help A&amp;bout</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No text file found. Please reset options.</source>
        <translation>Текстовый файл не найден. Пожалуйста, проверьте настройки.</translation>
    </message>
    <message>
        <source>Text file is empty. Please reset options.</source>
        <translation>Текстовый файл пуст. Пожалуйста, проверьте настройки.</translation>
    </message>
    <message>
        <source>Click for menu</source>
        <translation>Нажмите, чтобы открыть меню</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Изменить файл</translation>
    </message>
    <message>
        <source>Click OK when you have finished editing the file</source>
        <translation>Нажмите OK, когда закончите изменять файл</translation>
    </message>
    <message>
        <source>Text file is larger than 16 MB. Please reset options.</source>
        <translation>Текстовый файл больше 16 МБ. Пожалуйста, проверьте настройки.</translation>
    </message>
    <message>
        <source>Parlio could not change how it starts at login.</source>
        <translation>Parlio не удалось изменить запуск при входе в систему.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Read file in sequence</source>
        <translation>Читать по порядку</translation>
    </message>
    <message>
        <source>How long should the text remain visible ?</source>
        <translation>Как долго показывать текст?</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Раз в</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Path and filename of .txt file</source>
        <translation>Путь и имя файла .txt</translation>
    </message>
    <message>
        <source>Choose another text editor ...</source>
        <translation>Выбрать другой редактор ...</translation>
    </message>
    <message>
        <source>How often should the text appear?</source>
        <translation>Как часто показывать текст?</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Turn off beep</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>The path is too long: at most 254 bytes.</source>
        <translation>Путь слишком длинный: не более 254 байт.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Browse for the .txt file</source>
        <translation>Выбрать файл .txt</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message>
        <source>Browse for the text editor</source>
        <translation>Выбрать текстовый редактор</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save the options and close</source>
        <translation>Сохранить настройки и закрыть</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About Parlio...</source>
        <translation>&amp;О программе Parlio...</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Пауза на час</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>&amp;Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Parlio - next quotation at %1</source>
        <translation>Parlio - следующая цитата в %1</translation>
    </message>
    <message>
        <source>Parlio - paused until %1</source>
        <translation>Parlio - пауза до %1</translation>
    </message>
</context>
</TS>
