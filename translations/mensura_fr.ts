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
    <message>
        <source>Sq. Millimeter</source>
        <translation>Millimètre carré</translation>
    </message>
    <message>
        <source>Sq. Inch</source>
        <translation>Pouce carré</translation>
    </message>
    <message>
        <source>Sq. Centimeter</source>
        <translation>Centimètre carré</translation>
    </message>
    <message>
        <source>Sq. Meter</source>
        <translation>Mètre carré</translation>
    </message>
    <message>
        <source>Sq. Foot</source>
        <translation>Pied carré</translation>
    </message>
    <message>
        <source>Sq. Mile</source>
        <translation>Mille carré</translation>
    </message>
    <message>
        <source>Sq. Kilometer</source>
        <translation>Kilomètre carré</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Mille</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilomètre</translation>
    </message>
    <message>
        <source>Gram</source>
        <translation>Gramme</translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramme</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Tonne courte</translation>
    </message>
    <message>
        <source>Metric Ton</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Cu. Centimeter</source>
        <translation>Centimètre cube</translation>
    </message>
    <message>
        <source>Cu. Inch</source>
        <translation>Pouce cube</translation>
    </message>
    <message>
        <source>Cu. Foot</source>
        <translation>Pied cube</translation>
    </message>
    <message>
        <source>Cu. Meter</source>
        <translation>Mètre cube</translation>
    </message>
    <message>
        <source>Pint</source>
        <translation>Pinte</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litre</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Quart</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>Ounces are troy ounces of 31.1035 g</source>
        <translation>Les onces sont des onces troy de 31,1035 g</translation>
    </message>
    <message>
        <source>Pints are US dry pints of 0.5506 l</source>
        <translation>Les pintes sont des pintes sèches américaines de 0,5506 l</translation>
    </message>
    <message>
        <source>Tons are short tons of 907.2 kg</source>
        <translation>Les tonnes courtes sont des tonnes américaines de 907,2 kg</translation>
    </message>
    <message>
        <source>Quarts are US liquid quarts of 0.9464 l</source>
        <translation>Les quarts sont des quarts liquides américains de 0,9464 l</translation>
    </message>
    <message>
        <source>Gallons are US gallons of 3.785 l</source>
        <translation>Les gallons sont des gallons américains de 3,785 l</translation>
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
<context>
    <name>search::KRunnerRunner</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open Mensura</source>
        <translation>Ouvrir Mensura</translation>
    </message>
</context>
<context>
    <name>search::ResultText</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit: 10 Feet</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>= %1 %2</source>
        <comment>the result and its unit: = 3.048 Meters</comment>
        <translation>= %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a result and what its unit is: = 31.1035 Grams (Ounces are troy ...)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
