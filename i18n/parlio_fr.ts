<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Parlio Version 4.0</source>
        <translation>Parlio version 4.0</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Parlio authors</source>
        <translation>Copyright (c) 2026 les auteurs de Parlio</translation>
    </message>
    <message>
        <source>Report bugs on the project&apos;s issue tracker</source>
        <translation>Signalez les bogues sur le suivi du projet</translation>
    </message>
    <message>
        <source>Artwork drawn by the Parlio authors</source>
        <translation>Dessins des auteurs de Parlio</translation>
    </message>
    <message>
        <source>Released under the MIT licence</source>
        <translation>Publié sous licence MIT</translation>
    </message>
    <message>
        <source>About Parlio</source>
        <translation>À propos de Parlio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a quotation from your own file from time to time, from the tray.</source>
        <translation>Affiche de temps en temps une citation de votre propre fichier, depuis la zone de notification.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu « %1 ».</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Another one    Ctrl+A</source>
        <translation>&amp;Une autre    Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Thanks</source>
        <translation>&amp;Merci</translation>
    </message>
    <message>
        <source>&amp;Edit File</source>
        <translation>Modifier le &amp;fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Quote    Ctrl+C</source>
        <translation>&amp;Copier la citation    Ctrl+C</translation>
    </message>
    <message>
        <source>Change &amp;Options</source>
        <translation>Changer les &amp;options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help A&amp;bout</source>
        <translation>À &amp;propos de Parlio</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No text file found. Please reset options.</source>
        <translation>Aucun fichier texte trouvé. Veuillez revoir les options.</translation>
    </message>
    <message>
        <source>Text file is empty. Please reset options.</source>
        <translation>Le fichier texte est vide. Veuillez revoir les options.</translation>
    </message>
    <message>
        <source>Click for menu</source>
        <translation>Cliquez pour ouvrir le menu</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Modifier le fichier</translation>
    </message>
    <message>
        <source>Click OK when you have finished editing the file</source>
        <translation>Cliquez sur OK quand vous aurez fini de modifier le fichier</translation>
    </message>
    <message>
        <source>Text file is larger than 16 MB. Please reset options.</source>
        <translation>Le fichier texte dépasse 16 Mo. Veuillez revoir les options.</translation>
    </message>
    <message>
        <source>Parlio could not change how it starts at login.</source>
        <translation>Parlio n&apos;a pas pu modifier son lancement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Read file in sequence</source>
        <translation>Lire dans l&apos;ordre</translation>
    </message>
    <message>
        <source>How long should the text remain visible ?</source>
        <translation>Durée d&apos;affichage du texte&#xa0;?</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Path and filename of .txt file</source>
        <translation>Chemin et nom du fichier .txt</translation>
    </message>
    <message>
        <source>Choose another text editor ...</source>
        <translation>Choisir un autre éditeur ...</translation>
    </message>
    <message>
        <source>How often should the text appear?</source>
        <translation>Fréquence d&apos;affichage&#xa0;?</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Turn off beep</source>
        <translation>Sans bip</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>The path is too long: at most 254 bytes.</source>
        <translation>Le chemin est trop long&#xa0;: 254 octets au plus.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Browse for the .txt file</source>
        <translation>Choisir le fichier .txt</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Browse for the text editor</source>
        <translation>Choisir l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save the options and close</source>
        <translation>Enregistrer les options et fermer</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About Parlio...</source>
        <translation>À &amp;propos de Parlio...</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>Pause d&apos;une &amp;heure</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Repre&amp;ndre</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>&amp;Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Parlio - next quotation at %1</source>
        <translation>Parlio - prochaine citation à %1</translation>
    </message>
    <message>
        <source>Parlio - paused until %1</source>
        <translation>Parlio - en pause jusqu&apos;à %1</translation>
    </message>
</context>
</TS>
