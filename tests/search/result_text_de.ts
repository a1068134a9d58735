<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for the search's result test: enough to see that every text of a result
     goes through its translation, not a translation of Mensura. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message><source>Feet</source><translation>Fuß</translation></message>
    <message><source>Foot</source><translation>Fuß</translation></message>
    <message><source>Meters</source><translation>Meter</translation></message>
    <message><source>Meter</source><translation>Meter</translation></message>
    <message><source>Ounces</source><translation>Unzen</translation></message>
    <message><source>Ounce</source><translation>Unze</translation></message>
    <message><source>Grams</source><translation>Gramm</translation></message>
    <message><source>Feet to Meters</source><translation>Fuß in Meter</translation></message>
    <message><source>Ounces to Grams</source><translation>Unzen in Gramm</translation></message>
    <message><source>Grams to Ounces</source><translation>Gramm in Unzen</translation></message>
    <message><source>Ounces are troy ounces of 31.1035 g</source><translation>Unzen sind Feinunzen zu 31,1035 g</translation></message>
</context>
<context>
    <name>search::ResultText</name>
    <message><source>= %1 %2</source><comment>the result and its unit: = 3.048 Meters</comment><translation>= %1 %2</translation></message>
    <message><source>%1 (%2)</source><comment>a result and what its unit is: = 31.1035 Grams (Ounces are troy ...)</comment><translation>%1 – %2</translation></message>
</context>
<context>
    <name>search::KRunnerRunner</name>
    <message><source>Copy</source><translation>Kopieren</translation></message>
    <message><source>Open Mensura</source><translation>Mensura öffnen</translation></message>
</context>
</TS>
