<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowseForApplication</name>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Programme (*.exe)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>US-Tonnen</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quart</translation>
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
        <translation>Flächenumrechnungen</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Längenumrechnungen</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Massenumrechnung</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Volumenumrechnung</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Sonstige Umrechnungen</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Quadratmillimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Quadratzoll in Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Quadratzoll in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Quadratzoll in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Quadratfuß in Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Quadratfuß in Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Quadratmeilen in Quadratkilometer</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Quadratkilometer in Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Quadratzentimeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Quadratzentimeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Quadratmeter in Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Quadratmeter in Quadratfuß</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Fuß in Meter</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Fuß in Zentimeter</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Meter in Fuß</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Meter in Zoll</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Zoll in Millimeter</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Zoll in Zentimeter</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Zoll in Meter</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Zentimeter in Fuß</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Zentimeter in Zoll</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Meilen in Kilometer</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilometer in Meilen</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramm in Unzen</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Unzen in Gramm</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramm in US-Tonnen</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramm in Unzen</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>US-Tonnen in Tonnen</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>US-Tonnen in Kilogramm</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Tonnen in US-Tonnen</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Kubikzentimeter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Kubikzoll in Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Kubikzoll in Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Kubikfuß in Kubikmeter</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Kubikmeter in Kubikfuß</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pints in Liter</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Gallonen in Liter</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Quart in Liter</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Liter in Quart</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Liter in Gallonen</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Liter in Pints</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Liter in Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Kubikzoll in Liter</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit in Celsius</translation>
    </message>
    <message>
        <source>Sq. Millimeter</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq. Inch</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>Sq. Centimeter</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq. Meter</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>Sq. Foot</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>Sq. Mile</source>
        <translation>Quadratmeile</translation>
    </message>
    <message>
        <source>Sq. Kilometer</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation>Unze</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>US-Tonne</translation>
    </message>
    <message>
        <source>Metric Ton</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Cu. Centimeter</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu. Inch</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Cu. Foot</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cu. Meter</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Pint</source>
        <translation>Pint</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallone</translation>
    </message>
    <message>
        <source>Quart</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>Ounces are troy ounces of 31.1035 g</source>
        <translation>Unzen sind Feinunzen zu 31,1035 g</translation>
    </message>
    <message>
        <source>Pints are US dry pints of 0.5506 l</source>
        <translation>Pints sind US-Trockenpints zu 0,5506 l</translation>
    </message>
    <message>
        <source>Tons are short tons of 907.2 kg</source>
        <translation>US-Tonnen sind Short Tons zu 907,2 kg</translation>
    </message>
    <message>
        <source>Quarts are US liquid quarts of 0.9464 l</source>
        <translation>Quart sind US-Flüssigkeitsquart zu 0,9464 l</translation>
    </message>
    <message>
        <source>Gallons are US gallons of 3.785 l</source>
        <translation>Gallonen sind US-Gallonen zu 3,785 l</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Mensura Help</source>
        <translation>Mensura-Hilfe</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>StartCalculator</name>
    <message>
        <source>Mensura cannot find the Calculator Application.<byte value="xd"/>
Press OK to find the Application.</source>
        <translation>Mensura kann das Rechnerprogramm nicht finden.<byte value="xd"/>
Drücken Sie OK, um das Programm zu suchen.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Rechner nicht gefunden</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Mensura is already running.</source>
        <translation>Mensura läuft bereits.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Mensura</source>
        <translation>Über Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows.</source>
        <translation>Ein Umrechner für metrische und US-Einheiten unter Windows.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Two Decimal Places</source>
        <translation>Zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Drei Nachkommastellen</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Vier Nachkommastellen</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Fünf Nachkommastellen</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Sechs Nachkommastellen</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Sieben Nachkommastellen</translation>
    </message>
    <message>
        <source>Conversion Type</source>
        <translation>Umrechnungsart</translation>
    </message>
    <message>
        <source>Conversion type</source>
        <translation>Umrechnungsart</translation>
    </message>
    <message>
        <source>Conversion Group</source>
        <translation>Umrechnungsgruppe</translation>
    </message>
    <message>
        <source>Conversion group</source>
        <translation>Umrechnungsgruppe</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>Umzurechnende Zahl</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>Umrechnungs&amp;art</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>Umrechnungs&amp;gruppe</translation>
    </message>
    <message>
        <source>Target unit</source>
        <translation>Zieleinheit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Source unit</source>
        <translation>Ausgangseinheit</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Ca&amp;lculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Windows Calculator</source>
        <translation>&amp;Windows-Rechner</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>You have entered invalid data in the input box.<byte value="xd"/>
Please enter numbers, up to ten digits</source>
        <translation>Sie haben ungültige Daten in das Eingabefeld eingegeben.<byte value="xd"/>
Bitte geben Sie Zahlen mit bis zu zehn Stellen ein</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Input and result cleared</source>
        <translation>Eingabe und Ergebnis gelöscht</translation>
    </message>
    <message>
        <source>Please select a conversion type from the Conversion Type list box</source>
        <translation>Bitte wählen Sie eine Umrechnungsart aus der Liste „Umrechnungsart“</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Keine Umrechnungsart</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Programm suchen</translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Calculator Application</source>
        <translation>Rechnerprogramm</translation>
    </message>
    <message>
        <source>Mensura Options</source>
        <translation>Mensura-Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Datum anzeigen</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Toolbar Visible</source>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Toolbar on top</source>
        <translation>Werkzeugleiste oben</translation>
    </message>
    <message>
        <source>Toolbar on bottom</source>
        <translation>Werkzeugleiste unten</translation>
    </message>
    <message>
        <source>Show Tooltips</source>
        <translation>Kurzinfos anzeigen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Use Windows Calculator</source>
        <translation>Windows-Rechner verwenden</translation>
    </message>
    <message>
        <source>Use this Application</source>
        <translation>Dieses Programm verwenden</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>search::KRunnerRunner</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open Mensura</source>
        <translation>Mensura öffnen</translation>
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
