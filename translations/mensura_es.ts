<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BrowseForApplication</name>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Ejecutables (*.exe)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Milímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Pulgadas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Centímetros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Metros cuadrados</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Pies cuadrados</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Millas cuadradas</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Kilómetros cuadrados</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Toneladas métricas</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Centímetros cúbicos</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Pulgadas cúbicas</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Pies cúbicos</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintas</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Cuartos de galón</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Centígrados</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Area Conversions</source>
        <translation>Conversiones de área</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Conversiones de longitud</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Conversión de masa</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Conversión de volumen</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Otras conversiones</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Milímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Pulgadas cuad. a milímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Pulgadas cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Pulgadas cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Pies cuad. a centímetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Pies cuad. a metros cuad.</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Millas cuad. a kilómetros cuad.</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Kilómetros cuad. a millas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Centímetros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Centímetros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Metros cuad. a pulgadas cuad.</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Metros cuad. a pies cuad.</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Pies a metros</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Pies a centímetros</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Metros a pies</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Metros a pulgadas</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Pulgadas a milímetros</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Pulgadas a centímetros</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Pulgadas a metros</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Centímetros a pies</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Centímetros a pulgadas</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Milímetros a pulgadas</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Millas a kilómetros</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Kilómetros a millas</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Gramos a onzas</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Onzas a gramos</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Kilogramos a toneladas</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Kilogramos a onzas</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Toneladas a toneladas métricas</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Toneladas a kilogramos</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Toneladas métricas a toneladas</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Centímetros cúb. a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Pulgadas cúb. a centímetros cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Pulgadas cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Pies cúb. a metros cúb.</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Metros cúb. a pies cúb.</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Pintas a litros</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Galones a litros</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Cuartos de galón a litros</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Litros a cuartos de galón</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Litros a galones</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Litros a pintas</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Litros a pulgadas cúb.</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Pulgadas cúb. a litros</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Centígrados a Fahrenheit</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Fahrenheit a centígrados</translation>
    </message>
    <message>
        <source>Sq. Millimeter</source>
        <translation>Milímetro cuadrado</translation>
    </message>
    <message>
        <source>Sq. Inch</source>
        <translation>Pulgada cuadrada</translation>
    </message>
    <message>
        <source>Sq. Centimeter</source>
        <translation>Centímetro cuadrado</translation>
    </message>
    <message>
        <source>Sq. Meter</source>
        <translation>Metro cuadrado</translation>
    </message>
    <message>
        <source>Sq. Foot</source>
        <translation>Pie cuadrado</translation>
    </message>
    <message>
        <source>Sq. Mile</source>
        <translation>Milla cuadrada</translation>
    </message>
    <message>
        <source>Sq. Kilometer</source>
        <translation>Kilómetro cuadrado</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Milla</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilómetro</translation>
    </message>
    <message>
        <source>Gram</source>
        <translation>Gramo</translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation>Onza</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramo</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Tonelada</translation>
    </message>
    <message>
        <source>Metric Ton</source>
        <translation>Tonelada métrica</translation>
    </message>
    <message>
        <source>Cu. Centimeter</source>
        <translation>Centímetro cúbico</translation>
    </message>
    <message>
        <source>Cu. Inch</source>
        <translation>Pulgada cúbica</translation>
    </message>
    <message>
        <source>Cu. Foot</source>
        <translation>Pie cúbico</translation>
    </message>
    <message>
        <source>Cu. Meter</source>
        <translation>Metro cúbico</translation>
    </message>
    <message>
        <source>Pint</source>
        <translation>Pinta</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Galón</translation>
    </message>
    <message>
        <source>Quart</source>
        <translation>Cuarto de galón</translation>
    </message>
    <message>
        <source>Ounces are troy ounces of 31.1035 g</source>
        <translation>Las onzas son onzas troy de 31,1035 g</translation>
    </message>
    <message>
        <source>Pints are US dry pints of 0.5506 l</source>
        <translation>Las pintas son pintas secas de EE. UU. de 0,5506 l</translation>
    </message>
    <message>
        <source>Tons are short tons of 907.2 kg</source>
        <translation>Las toneladas son toneladas cortas de 907,2 kg</translation>
    </message>
    <message>
        <source>Quarts are US liquid quarts of 0.9464 l</source>
        <translation>Los cuartos de galón son cuartos líquidos de EE. UU. de 0,9464 l</translation>
    </message>
    <message>
        <source>Gallons are US gallons of 3.785 l</source>
        <translation>Los galones son galones de EE. UU. de 3,785 l</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Mensura Help</source>
        <translation>Ayuda de Mensura</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>No se puede abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>StartCalculator</name>
    <message>
        <source>Mensura cannot find the Calculator Application.<byte value="xd"/>
Press OK to find the Application.</source>
        <translation>Mensura no encuentra la aplicación de calculadora.<byte value="xd"/>
Pulse Aceptar para buscar la aplicación.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>No se encuentra la calculadora</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Mensura is already running.</source>
        <translation>Mensura ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Mensura</source>
        <translation>Acerca de Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows.</source>
        <translation>Utilidad de conversión métrica / estándar para Windows.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Two Decimal Places</source>
        <translation>Dos decimales</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Tres decimales</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Cuatro decimales</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Cinco decimales</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Seis decimales</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Siete decimales</translation>
    </message>
    <message>
        <source>Conversion Type</source>
        <translation>Tipo de conversión</translation>
    </message>
    <message>
        <source>Conversion type</source>
        <translation>Tipo de conversión</translation>
    </message>
    <message>
        <source>Conversion Group</source>
        <translation>Grupo de conversión</translation>
    </message>
    <message>
        <source>Conversion group</source>
        <translation>Grupo de conversión</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>Número a convertir</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Tipo de conversión</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Grupo de conversión</translation>
    </message>
    <message>
        <source>Target unit</source>
        <translation>Unidad de destino</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Source unit</source>
        <translation>Unidad de origen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Ca&amp;lculate</source>
        <translation>Ca&amp;lcular</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Windows Calculator</source>
        <translation>Calculadora de &amp;Windows</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>P&amp;recisión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Menú emergente</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>You have entered invalid data in the input box.<byte value="xd"/>
Please enter numbers, up to ten digits</source>
        <translation>Ha introducido datos no válidos en el cuadro de entrada.<byte value="xd"/>
Introduzca números de hasta diez dígitos</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Input and result cleared</source>
        <translation>Entrada y resultado borrados</translation>
    </message>
    <message>
        <source>Please select a conversion type from the Conversion Type list box</source>
        <translation>Seleccione un tipo de conversión en la lista Tipo de conversión</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Falta el tipo de conversión</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Buscar aplicación</translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Calculator Application</source>
        <translation>Aplicación de calculadora</translation>
    </message>
    <message>
        <source>Mensura Options</source>
        <translation>Opciones de Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Barra de estado visible</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Toolbar Visible</source>
        <translation>Barra de herramientas visible</translation>
    </message>
    <message>
        <source>Toolbar on top</source>
        <translation>Barra arriba</translation>
    </message>
    <message>
        <source>Toolbar on bottom</source>
        <translation>Barra abajo</translation>
    </message>
    <message>
        <source>Show Tooltips</source>
        <translation>Mostrar sugerencias</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Use Windows Calculator</source>
        <translation>Usar calculadora de Windows</translation>
    </message>
    <message>
        <source>Use this Application</source>
        <translation>Usar esta aplicación</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
</context>
<context>
    <name>search::KRunnerRunner</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Mensura</source>
        <translation>Abrir Mensura</translation>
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
