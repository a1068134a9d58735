<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BrowseForApplication</name>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Exécutables (*.exe)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Millimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pieds carrés</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Milles carrés</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilomètres carrés</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milles</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnes courtes</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnes</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centimètres cubes</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pieds cubes</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Mètres cubes</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintes</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Area Conversions</source>
        <translation>Conversions de surface</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversions de longueur</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversion de masse</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversion de volume</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Autres conversions</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Millimètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pouces carrés en millimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pouces carrés en centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pouces carrés en mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pieds carrés en centimètres carrés</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pieds carrés en mètres carrés</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Milles carrés en kilomètres carrés</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilomètres carrés en milles carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centimètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centimètres carrés en pieds carrés</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Mètres carrés en pouces carrés</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Mètres carrés en pieds carrés</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pieds en mètres</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pieds en centimètres</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Mètres en pieds</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Mètres en pouces</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pouces en millimètres</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pouces en centimètres</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pouces en mètres</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centimètres en pieds</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centimètres en pouces</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimètres en pouces</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Milles en kilomètres</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilomètres en milles</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Grammes en onces</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onces en grammes</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogrammes en tonnes courtes</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogrammes en onces</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Tonnes courtes en tonnes</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Tonnes courtes en kilogrammes</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tonnes en tonnes courtes</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centimètres cubes en pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pouces cubes en centimètres cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pouces cubes en pieds cubes</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pieds cubes en mètres cubes</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Mètres cubes en pieds cubes</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintes en litres</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Gallons en litres</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quarts en litres</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litres en quarts</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litres en gallons</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litres en pintes</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litres en pouces cubes</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pouces cubes en litres</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius en Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit en Celsius</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Mensura Help</source>
        <translation>Aide de Mensura</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1.</translation>
    </message>
</context>
<context>
    <name>StartCalculator</name>
    <message>
        <source>Mensura cannot find the Calculator Application.<byte value="xd"/>
Press OK to find the Application.</source>
        <translation>Mensura ne trouve pas le programme de calculatrice.<byte value="xd"/>
Appuyez sur OK pour rechercher le programme.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Calculatrice introuvable</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Mensura is already running.</source>
        <translation>Mensura est déjà en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Mensura</source>
        <translation>À propos de Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows.</source>
        <translation>Un convertisseur d&apos;unités métriques et américaines pour Windows.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Two Decimal Places</source>
        <translation>Deux décimales</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Trois décimales</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Quatre décimales</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinq décimales</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Six décimales</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sept décimales</translation>
    </message>
    <message>
        <source>Conversion Type</source>
        <translation>Type de conversion</translation>
    </message>
    <message>
        <source>Conversion type</source>
        <translation>Type de conversion</translation>
    </message>
    <message>
        <source>Conversion Group</source>
        <translation>Groupe de conversion</translation>
    </message>
    <message>
        <source>Conversion group</source>
        <translation>Groupe de conversion</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>Nombre à convertir</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Type de conversion</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Groupe de conversion</translation>
    </message>
    <message>
        <source>Target unit</source>
        <translation>Unité d&apos;arrivée</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Source unit</source>
        <translation>Unité de départ</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Ca&amp;lculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Windows Calculator</source>
        <translation>Calculatrice &amp;Windows</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>P&amp;récision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>You have entered invalid data in the input box.<byte value="xd"/>
Please enter numbers, up to ten digits</source>
        <translation>Vous avez saisi des données non valides dans la zone de saisie.<byte value="xd"/>
Veuillez saisir des nombres de dix chiffres au plus</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Input and result cleared</source>
        <translation>Saisie et résultat effacés</translation>
    </message>
    <message>
        <source>Please select a conversion type from the Conversion Type list box</source>
        <translation>Veuillez choisir un type de conversion dans la liste «&#xa0;Type de conversion&#xa0;»</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Aucun type de conversion</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Rechercher le programme</translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Calculator Application</source>
        <translation>Programme de calculatrice</translation>
    </message>
    <message>
        <source>Mensura Options</source>
        <translation>Options de Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Afficher la barre d&apos;état</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Afficher l&apos;heure</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbar Visible</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbar on top</source>
        <translation>Barre d&apos;outils en haut</translation>
    </message>
    <message>
        <source>Toolbar on bottom</source>
        <translation>Barre d&apos;outils en bas</translation>
    </message>
    <message>
        <source>Show Tooltips</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Use Windows Calculator</source>
        <translation>Utiliser la calculatrice Windows</translation>
    </message>
    <message>
        <source>Use this Application</source>
        <translation>Utiliser ce programme</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Scientifique</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
</context>
</TS>
