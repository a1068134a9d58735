<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowseForApplication</name>
    <message>
        <source>Executables (*.exe)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq. Kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu. Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces are troy ounces of 31.1035 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pints are US dry pints of 0.5506 l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons are short tons of 907.2 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts are US liquid quarts of 0.9464 l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons are US gallons of 3.785 l</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensura Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartCalculator</name>
    <message>
        <source>Mensura cannot find the Calculator Application.<byte value="xd"/>
Press OK to find the Application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Mensura is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Mensura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Two Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;lculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered invalid data in the input box.<byte value="xd"/>
Please enter numbers, up to ten digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input and result cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a conversion type from the Conversion Type list box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Calculator Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensura Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar on bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tooltips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Windows Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>search::KRunnerRunner</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mensura</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>search::ResultText</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit: 10 Feet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 %2</source>
        <comment>the result and its unit: = 3.048 Meters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a result and what its unit is: = 31.1035 Grams (Ounces are troy ...)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
