<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalibrationPictures</name>
    <message>
        <source>AHU</source>
        <extracomment>Air-handling unit, on its cabinet in the picture: the short form a plant schematic uses.</extracomment>
        <translation>RLT</translation>
    </message>
    <message>
        <source>index branch</source>
        <extracomment>The branch furthest from the fan, the one balanced first.</extracomment>
        <translation>ungünstigster Strang</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>Die PDF-Seite konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG picture or a PDF page: the name must end in .png or .pdf.</source>
        <translation>Ein Diagramm wird als PNG-Bild oder als PDF-Seite gespeichert: Der Name muss auf .png oder .pdf enden.</translation>
    </message>
</context>
<context>
    <name>CloseupPictures</name>
    <message>
        <source>warm supply air</source>
        <translation>warme Zuluft</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>Zuluft</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>Regelscheibe</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Heat mode:</source>
        <translation>Heizbetrieb:</translation>
    </message>
    <message>
        <source>warm air is thrown down into the room</source>
        <translation>warme Luft strömt senkrecht in den Raum</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnung</translation>
    </message>
</context>
<context>
    <name>GR32_Extra</name>
    <message>
        <source>Empty BMP</source>
        <extracomment>A picture or its alpha mask is missing or empty.</extracomment>
        <translation>Leeres Bild (BMP)</translation>
    </message>
    <message>
        <source>Bitmap %1 not in %2</source>
        <translation>Bild %1 fehlt in %2</translation>
    </message>
    <message>
        <source>Bitmap %1 has unknown image type %2 in %3</source>
        <translation>Bild %1 hat in %3 den unbekannten Bildtyp %2</translation>
    </message>
    <message>
        <source>Bitmap %1 in %2 could not be decoded</source>
        <translation>Bild %1 in %2 konnte nicht dekodiert werden</translation>
    </message>
</context>
<context>
    <name>IntroPictures</name>
    <message>
        <source>supply duct</source>
        <translation>Zuluftkanal</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>Regelscheibe</translation>
    </message>
    <message>
        <source>cool air spreads along the ceiling</source>
        <translation>kühle Luft strömt an der Decke entlang</translation>
    </message>
    <message>
        <source>The control disc under the outlet sets how much air leaves</source>
        <translation>Die Regelscheibe unter dem Auslass bestimmt die Luftmenge</translation>
    </message>
    <message>
        <source>Supply air leaves the diffuser and hugs the ceiling</source>
        <translation>Die Zuluft tritt aus dem Auslass und legt sich an die Decke</translation>
    </message>
    <message>
        <source>room</source>
        <extracomment>Heads the room thermometer in a narrow column.</extracomment>
        <translation>Raum</translation>
    </message>
    <message>
        <source>disc</source>
        <extracomment>Heads the bar of the control disc opening in a narrow column.</extracomment>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>set</source>
        <extracomment>Marks the setpoint on the thermometer; four letters at most (abbreviate).</extracomment>
        <translation>Soll</translation>
    </message>
    <message>
        <source>The room warms up: the control disc opens, more cool air</source>
        <translation>Der Raum wird wärmer: Die Scheibe öffnet, mehr kühle Luft</translation>
    </message>
    <message>
        <source>The room cools down: the disc closes, less air</source>
        <translation>Der Raum kühlt ab: Die Scheibe schließt, weniger Luft</translation>
    </message>
    <message>
        <source>One fan, one duct: each diffuser takes what its room needs</source>
        <translation>Ein Ventilator, ein Kanal: Jeder Auslass nimmt, was sein Raum braucht</translation>
    </message>
    <message>
        <source>Every room at its own setpoint, with no balancing by hand</source>
        <translation>Jeder Raum auf seinem Sollwert, ohne Einregulierung von Hand</translation>
    </message>
    <message>
        <source>VAV air distribution</source>
        <translation>VVS-Luftverteilung</translation>
    </message>
    <message>
        <source>training simulator</source>
        <translation>Schulungssimulator</translation>
    </message>
    <message>
        <source>Self-balancing VAV diffusers</source>
        <translation>Selbstregelnde VVS-Auslässe</translation>
    </message>
    <message>
        <source>How one duct keeps every room at its own temperature</source>
        <translation>Wie ein Kanal jeden Raum auf seiner eigenen Temperatur hält</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>Zuluft</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Klicken zum Starten</translation>
    </message>
    <message>
        <source>room above %1</source>
        <translation>Raum über %1</translation>
    </message>
    <message>
        <source>room below %1</source>
        <translation>Raum unter %1</translation>
    </message>
</context>
<context>
    <name>Rooms</name>
    <message>
        <source>Left Room</source>
        <translation>Linker Raum</translation>
    </message>
    <message>
        <source>Centre: Left</source>
        <translation>Mitte: links</translation>
    </message>
    <message>
        <source>Centre: Right</source>
        <translation>Mitte: rechts</translation>
    </message>
    <message>
        <source>Right Room</source>
        <translation>Rechter Raum</translation>
    </message>
</context>
<context>
    <name>SystemScene</name>
    <message>
        <source>The Database table containing the arrow path is empty.</source>
        <translation>Die Datenbanktabelle mit den Pfeilbahnen ist leer.</translation>
    </message>
</context>
<context>
    <name>TCalibrationForm</name>
    <message>
        <source>&lt;&lt; &amp;Previous</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to previous Step</source>
        <translation>Zum vorigen Schritt zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip to next Step</source>
        <translation>Zum nächsten Schritt springen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Walkthrough picture</source>
        <translation>Bild der Einregulierung</translation>
    </message>
    <message>
        <source>Step description</source>
        <translation>Beschreibung des Schritts</translation>
    </message>
    <message>
        <source>What to do in this step</source>
        <translation>Was in diesem Schritt zu tun ist</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logo von Corvane Air</translation>
    </message>
</context>
<context>
    <name>TEasyTable</name>
    <message>
        <source>Cannot read the asset table %1 (file %2): %3</source>
        <extracomment>%1 the table, %2 its file, %3 what is wrong with it.</extracomment>
        <translation>Die Datentabelle %1 (Datei %2) kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>the table belongs to no database.</source>
        <translation>Die Tabelle gehört zu keiner Datenbank.</translation>
    </message>
    <message>
        <source>no database folder has been set.</source>
        <translation>Es ist kein Datenbankordner eingestellt.</translation>
    </message>
    <message>
        <source>the database folder %1 does not exist.</source>
        <translation>Der Datenbankordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>Die Datei fehlt.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>the file is empty, not a database.</source>
        <translation>Die Datei ist leer, keine Datenbank.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not available.</source>
        <translation>Der SQLite-Treiber von Qt (QSQLITE) ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>the file cannot be opened as a database (%1).</source>
        <translation>Die Datei lässt sich nicht als Datenbank öffnen (%1).</translation>
    </message>
    <message>
        <source>the file is not a readable database (%1).</source>
        <translation>Die Datei ist keine lesbare Datenbank (%1).</translation>
    </message>
    <message>
        <source>the database holds no table %1.</source>
        <translation>Die Datenbank enthält keine Tabelle %1.</translation>
    </message>
    <message>
        <source>the table has the columns (%1) instead of (%2).</source>
        <translation>Die Tabelle hat die Spalten (%1) statt (%2).</translation>
    </message>
    <message>
        <source>the table has no column %1 for its index.</source>
        <translation>Die Tabelle hat keine Spalte %1 für ihren Index.</translation>
    </message>
    <message>
        <source>the filter %1 is not of the form Field=&apos;value&apos;.</source>
        <translation>Der Filter %1 hat nicht die Form Feld=&apos;Wert&apos;.</translation>
    </message>
    <message>
        <source>the filter names the field %1, which the table lacks.</source>
        <translation>Der Filter nennt das Feld %1, das die Tabelle nicht hat.</translation>
    </message>
    <message>
        <source>the table cannot be queried (%1).</source>
        <translation>Die Tabelle kann nicht abgefragt werden (%1).</translation>
    </message>
    <message>
        <source>reading the table failed (%1).</source>
        <translation>Das Lesen der Tabelle ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>the table is not open.</source>
        <translation>Die Tabelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>the table has no field at position %1.</source>
        <translation>Die Tabelle hat kein Feld an Position %1.</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, not an integer.</source>
        <translation>Feld %1 enthält „%2“, keine ganze Zahl.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Help file not found: %1</source>
        <translation>Hilfedatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Help topic not found: %1</source>
        <translation>Hilfethema nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>THighCaliFrm</name>
    <message>
        <source>Start with the VAV box that requires the maximum fan discharge pressure to satisfy the minimum pressure at the inlet to that box.<byte value="xd"/>
<byte value="xd"/>
Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Beginnen Sie mit der VVS-Box, die den höchsten Ventilatordruck braucht, damit an ihrem Eintritt der Mindestdruck anliegt.

Stellen Sie das Thermostat dieser VVS-Box auf den niedrigsten Temperatur-Sollwert, damit die Box ihren nachgeschalteten Auslässen die größte Luftmenge liefert.</translation>
    </message>
    <message>
        <source>Next, each diffuser balancing damper would be opened fully.</source>
        <translation>Als Nächstes wird die Drosselklappe jedes Auslasses ganz geöffnet.</translation>
    </message>
    <message>
        <source>Measure the flow through each diffuser to arrive at a total air volume downstream of the VAV box.</source>
        <translation>Den Volumenstrom jedes Auslasses messen und daraus den Gesamtvolumenstrom hinter der VVS-Box ermitteln.</translation>
    </message>
    <message>
        <source>Adjust the maximum flow dial of the VAV box up or down, depending on the result.</source>
        <translation>Je nach Ergebnis den Einsteller für den maximalen Volumenstrom (MAX) der VVS-Box höher oder niedriger stellen.</translation>
    </message>
    <message>
        <source>Check the total flow again and repeat this procedure until the maximum flow rate is within 10% of the total design flow rate.</source>
        <translation>Den Gesamtvolumenstrom erneut prüfen und den Vorgang wiederholen, bis der maximale Volumenstrom höchstens 10 % vom gesamten Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>Close one of the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Eine der Drosselklappen schließen, bis ihr Auslass höchstens 10 % vom Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>Establish the volume of air now leaving the other diffuser...</source>
        <translation>Den Volumenstrom bestimmen, der jetzt aus dem anderen Auslass strömt …</translation>
    </message>
    <message>
        <source>... And close its balancing damper until it delivers within 10% of the design air volume flow rate.</source>
        <translation>… und dessen Drosselklappe schließen, bis er höchstens 10 % vom Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>Once the second damper has been adjusted, it is necessary to go back to the first to ensure that, having adjusted the second, its flow rate is still within 10% of design air volume flow rate.</source>
        <translation>Nach dem Einstellen der zweiten Klappe muss die erste noch einmal geprüft werden: Auch danach darf ihr Volumenstrom höchstens 10 % vom Auslegungsvolumenstrom abweichen.</translation>
    </message>
    <message>
        <source>If the flow rate is not correct, the damper must be readjusted.</source>
        <translation>Stimmt der Volumenstrom nicht, muss die Klappe nachgestellt werden.</translation>
    </message>
    <message>
        <source>This procedure could be repeated several times, until both are correct.</source>
        <translation>Das kann sich mehrmals wiederholen, bis beide stimmen.</translation>
    </message>
    <message>
        <source>Adjust the thermostat to the maximum temperature set point so that the VAV box delivers its minimum flow rate.</source>
        <translation>Das Thermostat auf den höchsten Temperatur-Sollwert stellen, damit die VVS-Box ihren minimalen Volumenstrom liefert.</translation>
    </message>
    <message>
        <source>The total flow of the diffusers down stream of the VAV box is again checked.</source>
        <translation>Der Gesamtvolumenstrom der Auslässe hinter der VVS-Box wird erneut geprüft.</translation>
    </message>
    <message>
        <source>Adjust the minimum flow Dial of the VAV box up or down, depending on the result.</source>
        <translation>Je nach Ergebnis den Einsteller für den minimalen Volumenstrom (MIN) der VVS-Box höher oder niedriger stellen.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now repeat the procedure for each VAV box and it&apos;s associated diffusers.</source>
        <translation>Der Vorgang wird wiederholt, bis der minimale Gesamtvolumenstrom höchstens 10 % vom minimalen Auslegungsvolumenstrom abweicht.

Nun das Verfahren für jede VVS-Box und ihre Auslässe wiederholen.</translation>
    </message>
    <message>
        <source>Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Das Thermostat der VVS-Box auf den niedrigsten Temperatur-Sollwert stellen, damit die Box ihren nachgeschalteten Auslässen die größte Luftmenge liefert.</translation>
    </message>
    <message>
        <source>Next, fully open the diffuser balancing damper.</source>
        <translation>Als Nächstes die Drosselklappe des Auslasses ganz öffnen.</translation>
    </message>
    <message>
        <source>Measure the flow through the diffuser.</source>
        <translation>Den Volumenstrom des Auslasses messen.</translation>
    </message>
    <message>
        <source>Check the flow again and repeat this procedure until the maximum flow rate is within 10% of the design flow rate.</source>
        <translation>Den Volumenstrom erneut prüfen und den Vorgang wiederholen, bis der maximale Volumenstrom höchstens 10 % vom Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>Close the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Die Drosselklappe schließen, bis der Auslass höchstens 10 % vom Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>The flow of the diffuser down stream of the VAV box is again checked.</source>
        <translation>Der Volumenstrom des Auslasses hinter der VVS-Box wird erneut geprüft.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now move to the next VAV box.</source>
        <translation>Der Vorgang wird wiederholt, bis der minimale Gesamtvolumenstrom höchstens 10 % vom minimalen Auslegungsvolumenstrom abweicht.

Nun zur nächsten VVS-Box übergehen.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.</source>
        <translation>Der Vorgang wird wiederholt, bis der minimale Gesamtvolumenstrom höchstens 10 % vom minimalen Auslegungsvolumenstrom abweicht.</translation>
    </message>
    <message>
        <source>As the balancing dampers have been set for the maximum airflow rate requirements, there is no further diffuser balancing required.</source>
        <translation>Da die Drosselklappen für den maximalen Volumenstrom eingestellt wurden, müssen die Auslässe nicht weiter einreguliert werden.</translation>
    </message>
    <message>
        <source>Click on the thermostat</source>
        <translation>Klicken Sie auf das Thermostat</translation>
    </message>
    <message>
        <source>Click on both the highlighted dampers</source>
        <translation>Klicken Sie auf beide markierten Klappen</translation>
    </message>
    <message>
        <source>Click on both the highlighted diffusers</source>
        <translation>Klicken Sie auf beide markierten Auslässe</translation>
    </message>
    <message>
        <source>Click on the red square labeled MAX</source>
        <extracomment>MAX and MIN are printed on the box&apos;s two dials in the picture; keep them as they are.</extracomment>
        <translation>Klicken Sie auf das rote Quadrat mit der Aufschrift MAX</translation>
    </message>
    <message>
        <source>Click on the highlighted damper</source>
        <translation>Klicken Sie auf die markierte Klappe</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Klicken Sie auf den markierten Auslass</translation>
    </message>
    <message>
        <source>Click on the red square labeled MIN</source>
        <translation>Klicken Sie auf das rote Quadrat mit der Aufschrift MIN</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>High Pressure System Calibration</source>
        <extracomment>Window title.</extracomment>
        <translation>Einregulierung Hochdrucksystem</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>&amp;Niederdrucksystem</translation>
    </message>
    <message>
        <source>Low Pressure System Calibration procedure</source>
        <translation>Einregulierung des Niederdrucksystems</translation>
    </message>
    <message>
        <source>Describes of the current step in the High Pressure Calibration Procedure</source>
        <translation>Beschreibt den aktuellen Schritt der Einregulierung des Hochdrucksystems</translation>
    </message>
</context>
<context>
    <name>TLessonPlayer</name>
    <message>
        <source>Stop Lesson</source>
        <translation>Lektion stoppen</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: is too large for a lesson</source>
        <translation>%1: ist zu groß für eine Lektion</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>This lesson cannot be played; nothing was changed.

%1</source>
        <translation>Diese Lektion kann nicht abgespielt werden; es wurde nichts geändert.

%1</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson)</source>
        <translation>Lektionen (*.cvlesson)</translation>
    </message>
    <message>
        <source>Recording a lesson: every input from the fresh start is written down. Stop Lesson saves it.</source>
        <translation>Eine Lektion wird aufgezeichnet: jede Eingabe ab dem frischen Start wird festgehalten. „Lektion stoppen“ speichert sie.</translation>
    </message>
    <message>
        <source>Recording, tick %1</source>
        <translation>Aufzeichnung, Takt %1</translation>
    </message>
    <message>
        <source>end, tick %1</source>
        <translation>Ende, Takt %1</translation>
    </message>
    <message>
        <source>paused, tick %1 of %2</source>
        <translation>angehalten, Takt %1 von %2</translation>
    </message>
    <message>
        <source>tick %1 of %2</source>
        <translation>Takt %1 von %2</translation>
    </message>
    <message>
        <source>The lesson was not saved to %1: %2</source>
        <translation>Die Lektion wurde nicht in %1 gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>TLowCaliFrm</name>
    <message>
        <source>Click in the red square</source>
        <translation>Klicken Sie in das rote Quadrat</translation>
    </message>
    <message>
        <source>The first task is to fully open the damper on the &quot;index&quot; branch duct (This is usually the branch duct that is furthest from the AHU, or the one that is most likely to be starved if the fan does not supply sufficient air).</source>
        <translation>Als Erstes wird die Klappe im ungünstigsten Strang ganz geöffnet. (Das ist meist der Strang, der am weitesten vom RLT-Gerät entfernt liegt, oder der, der als erster zu wenig Luft bekommt, wenn der Ventilator nicht genug fördert.)</translation>
    </message>
    <message>
        <source>Click on each of the highlighted diffusers</source>
        <translation>Klicken Sie auf jeden markierten Auslass</translation>
    </message>
    <message>
        <source>Next, fully open all the diffusers on the branch duct.</source>
        <translation>Als Nächstes alle Auslässe in diesem Strang ganz öffnen.</translation>
    </message>
    <message>
        <source>Now adjust the static pressure in the main duct to the point where the diffuser requiring the highest pressure to satisfy its design volume meets the design airflow requirement.</source>
        <translation>Nun den statischen Druck im Hauptkanal so einstellen, dass der Auslass mit dem höchsten Druckbedarf gerade seinen Auslegungsvolumenstrom erreicht.</translation>
    </message>
    <message>
        <source>Without changing anything in the branch duct, adjust the branch duct static pressure controller so that the pressure in that branch will be controlled at the level which exists when these measurements are made.</source>
        <translation>Ohne im Strang etwas zu verändern, den Druckregler des Strangs so einstellen, dass er den Druck auf dem Wert hält, der bei diesen Messungen herrscht.</translation>
    </message>
    <message>
        <source>With the main duct static pressure now set, each of the branch duct static pressure controllers may be adjusted according to the following procedure.<byte value="xd"/>
<byte value="xd"/>
Choose a branch to ballance. Fully open the damper on the branch being ballanced.</source>
        <translation>Da der statische Druck im Hauptkanal nun eingestellt ist, werden die Druckregler der übrigen Stränge nach folgendem Verfahren eingestellt.

Wählen Sie einen Strang zum Einregulieren und öffnen Sie dessen Klappe ganz.</translation>
    </message>
    <message>
        <source>Now, fully open all the diffusers on the branch duct.</source>
        <translation>Nun alle Auslässe in diesem Strang ganz öffnen.</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Klicken Sie auf den markierten Auslass</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser requiring the highest pressure to satisfy its design volume using a correctly sized balancing hood.</source>
        <translation>Den Zuluftvolumenstrom des Auslasses mit dem höchsten Druckbedarf mit einer passend großen Messhaube messen.</translation>
    </message>
    <message>
        <source>If there is not sufficient pressure, the static pressure in the main duct will have to be adjusted upwards.</source>
        <translation>Reicht der Druck nicht aus, muss der statische Druck im Hauptkanal erhöht werden.</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser again.</source>
        <translation>Den Zuluftvolumenstrom des Auslasses erneut messen.</translation>
    </message>
    <message>
        <source>Adjust the static pressure in the duct until the desired air volume from this diffuser has been achieved.</source>
        <translation>Den statischen Druck im Kanal nachstellen, bis dieser Auslass den gewünschten Volumenstrom liefert.</translation>
    </message>
    <message>
        <source>Once this diffuser is satisfied, it is safe to assume that all diffusers further upstream will deliver no less than the design air quantity. <byte value="xd"/>
A few random spot checks should confirm this.</source>
        <translation>Sobald dieser Auslass versorgt ist, kann man davon ausgehen, dass alle weiter stromaufwärts liegenden Auslässe mindestens ihren Auslegungsvolumenstrom liefern.
Einige Stichproben sollten das bestätigen.</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>In operation the system becomes self-balancing as each diffuser adjusts to the required room load.</source>
        <translation>Im Betrieb regelt sich das System selbst ein, weil sich jeder Auslass an die Last seines Raums anpasst.</translation>
    </message>
    <message>
        <source>Low  Pressure System Calibration</source>
        <extracomment>Window title; the English has two blanks after &quot;Low&quot;.</extracomment>
        <translation>Einregulierung Niederdrucksystem</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>&amp;Hochdrucksystem</translation>
    </message>
    <message>
        <source>High Pressure System Calibration procedure</source>
        <translation>Einregulierung des Hochdrucksystems</translation>
    </message>
    <message>
        <source>Describes the current step of the Low Pressure Calibration procedure</source>
        <translation>Beschreibt den aktuellen Schritt der Einregulierung des Niederdrucksystems</translation>
    </message>
</context>
<context>
    <name>TLowPresFrm</name>
    <message>
        <source>Set required room temperature</source>
        <translation>Sollwert der Raumtemperatur einstellen</translation>
    </message>
    <message>
        <source>Set the initial room temperature</source>
        <translation>Anfangstemperatur des Raums einstellen</translation>
    </message>
    <message>
        <source>Set Load in room</source>
        <translation>Last im Raum einstellen</translation>
    </message>
    <message>
        <source>Toggle Load Type</source>
        <translation>Zwischen Wärme- und Kältelast wechseln</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Zulufttemperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatordrehzahl</translation>
    </message>
    <message>
        <source>( RPM )</source>
        <extracomment>The fan speed&apos;s unit under its caption: revolutions per minute.</extracomment>
        <translation>( U/min )</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Ventilatordruck</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperial</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrisch</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Temperature Setpoint</source>
        <translation>Temperatur-Sollwert</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>Row caption below the scene, first line of &quot;Room Temperature&quot;: the two lines read as one caption, split where the language splits it.</extracomment>
        <translation>Raum-</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>Row caption below the scene, second line of &quot;Room Temperature&quot;.</extracomment>
        <translation>temperatur</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>A room&apos;s heat load (the row of load readouts).</extracomment>
        <translation>Last</translation>
    </message>
    <message>
        <source>Control Disc</source>
        <extracomment>First line of the row caption &quot;Control Disc Opening&quot;; the high-pressure system writes &quot;VAV Box&quot; there.</extracomment>
        <translation>Regelscheibe</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>Second line of the row caption &quot;Control Disc Opening&quot; or &quot;VAV Box Opening&quot;.</extracomment>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>&amp;Startup Sequence</source>
        <translation>&amp;Aufheizbetrieb</translation>
    </message>
    <message>
        <source>Start the Central Plant Heating</source>
        <translation>Aufheizbetrieb der Zentrale starten</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <translation>&amp;Hochdrucksystem</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Einregulierung</translation>
    </message>
    <message>
        <source>Low Pressure Calibration procedure</source>
        <translation>Einregulierung des Niederdrucksystems</translation>
    </message>
    <message>
        <source>&amp;Trends</source>
        <translation>&amp;Trends</translation>
    </message>
    <message>
        <source>Show the rooms and the plant over time</source>
        <translation>Räume und Anlage im zeitlichen Verlauf zeigen</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The load-type button of an outer room with a hot load (sun, people): one letter.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The load-type button of an outer room with a cold load (a cold outer wall): one letter.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Low  Pressure System</source>
        <extracomment>The window&apos;s first title: the two blanks are as designed; a translation needs only one.</extracomment>
        <translation>Niederdrucksystem</translation>
    </message>
    <message>
        <source>Error. Could not load arrows</source>
        <translation>Fehler: Die Pfeile konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Niederdrucksystem</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Hochdrucksystem</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <translation>&amp;Niederdrucksystem</translation>
    </message>
    <message>
        <source>VAV Box</source>
        <translation>VVS-Box</translation>
    </message>
    <message>
        <source>Control ticks since the start; one tick is half a second of the building&apos;s time</source>
        <translation>Regeltakte seit dem Start; ein Takt ist eine halbe Sekunde Gebäudezeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the simulation</source>
        <translation>Simulation anhalten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run one control tick (while paused)</source>
        <translation>Einen Regeltakt ausführen (während der Pause)</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Every input, both systems and the Trends history back to a fresh start</source>
        <translation>Alle Eingaben, beide Systeme und den Trendverlauf auf den Programmstart zurücksetzen</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>The simulation stands still: Resume lets it run, Step runs one tick</source>
        <translation>Die Simulation steht still: Fortsetzen lässt sie weiterlaufen, Schritt führt einen Takt aus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>Lektion ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Record Lesson…</source>
        <translation>Lektion &amp;aufzeichnen…</translation>
    </message>
    <message>
        <source>&amp;Stop Lesson</source>
        <translation>Lektion &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Sim&amp;ulation</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>An&amp;sicht</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>Systeme &amp;vergleichen</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Corvane-Air Calorift</source>
        <translation>Ü&amp;ber Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>About Corvane-Air Calorift</source>
        <translation>Über Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>Corvane-Air Calorift, version %1 (%2)</source>
        <translation>Corvane-Air Calorift, Version %1 (%2)</translation>
    </message>
    <message>
        <source>A simulator that teaches how a variable-air-volume system with self-balancing control-disc diffusers behaves.</source>
        <translation>Ein Simulator, der zeigt, wie sich ein VVS-System (variabler Volumenstrom) mit selbstregelnden Auslässen mit Regelscheibe verhält.</translation>
    </message>
    <message>
        <source>Licence: %1 (%2).</source>
        <translation>Lizenz: %1 (%2).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Let the simulation run again</source>
        <translation>Simulation weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Einen Takt weiter</translation>
    </message>
    <message>
        <source>Elapsed ticks</source>
        <translation>Vergangene Takte</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
</context>
<context>
    <name>TMainWindowAccess</name>
    <message>
        <source>Ctrl+%1 opens the close-up of its diffuser.</source>
        <translation>Strg+%1 öffnet die Nahansicht seines Auslasses.</translation>
    </message>
    <message>
        <source>Temperature %1 %2.</source>
        <translation>Temperatur %1 %2.</translation>
    </message>
    <message>
        <source>Setpoint %1 %2.</source>
        <translation>Sollwert %1 %2.</translation>
    </message>
    <message>
        <source>Load %1 %.</source>
        <translation>Last %1 %.</translation>
    </message>
    <message>
        <source>Cold load %1 %.</source>
        <translation>Kältelast %1 %.</translation>
    </message>
    <message>
        <source>Hot load %1 %.</source>
        <translation>Wärmelast %1 %.</translation>
    </message>
    <message>
        <source>VAV box %1 % open.</source>
        <translation>VVS-Box zu %1 % offen.</translation>
    </message>
    <message>
        <source>Control disc %1 % open.</source>
        <translation>Regelscheibe zu %1 % offen.</translation>
    </message>
    <message>
        <source>Heating.</source>
        <translation>Heizt.</translation>
    </message>
    <message>
        <source>Not heating.</source>
        <translation>Heizt nicht.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>The four rooms under the supply duct. Each room tells its temperature, setpoint, load, opening and whether it is heating.</source>
        <translation>Die vier Räume unter dem Zuluftkanal. Jeder Raum nennt seine Temperatur, seinen Sollwert, seine Last, seine Öffnung und ob er heizt.</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logo von Corvane Air</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Zulufttemperatur</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatordrehzahl</translation>
    </message>
    <message>
        <source>Speed of the supply fan, in revolutions per minute.</source>
        <translation>Drehzahl des Zuluftventilators, in Umdrehungen pro Minute.</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Ventilatordruck</translation>
    </message>
    <message>
        <source>%1: Temperature</source>
        <translation>%1: Temperatur</translation>
    </message>
    <message>
        <source>%1: Starting Temperature</source>
        <translation>%1: Anfangstemperatur</translation>
    </message>
    <message>
        <source>%1: Temperature Setpoint</source>
        <translation>%1: Temperatur-Sollwert</translation>
    </message>
    <message>
        <source>%1: Load</source>
        <translation>%1: Last</translation>
    </message>
    <message>
        <source>%1: Load Type</source>
        <translation>%1: Lastart</translation>
    </message>
    <message>
        <source>%1: Heat Rate</source>
        <translation>%1: Heizleistung</translation>
    </message>
    <message>
        <source>Load in the room, in percent of the full load. The Up and Down arrow keys change it; the load type button beside it makes it hot or cold.</source>
        <translation>Last im Raum, in Prozent der Volllast. Die Pfeiltasten nach oben und unten ändern sie; die Taste für die Lastart daneben macht sie zur Wärme- oder Kältelast.</translation>
    </message>
    <message>
        <source>Heat load in the room, in percent of the full load. The Up and Down arrow keys change it.</source>
        <translation>Wärmelast im Raum, in Prozent der Volllast. Die Pfeiltasten nach oben und unten ändern sie.</translation>
    </message>
    <message>
        <source>Temperature of the supply air, in %1.</source>
        <translation>Temperatur der Zuluft, in %1.</translation>
    </message>
    <message>
        <source>Power the plant draws for the fan and the heating, in %1.</source>
        <translation>Leistung der Zentrale für Ventilator und Heizung, in %1.</translation>
    </message>
    <message>
        <source>Pressure the fan delivers into the supply duct, in %1.</source>
        <translation>Druck, den der Ventilator in den Zuluftkanal fördert, in %1.</translation>
    </message>
    <message>
        <source>Air temperature in the room, in %1, red while the room is heating. The Up and Down arrow keys set it as the room&apos;s starting temperature.</source>
        <translation>Lufttemperatur im Raum, in %1, rot, solange der Raum heizt. Die Pfeiltasten nach oben und unten setzen sie als Anfangstemperatur des Raums.</translation>
    </message>
    <message>
        <source>The temperature the room&apos;s controller aims at, in %1. The Up and Down arrow keys change it by one degree Celsius.</source>
        <translation>Die Temperatur, die der Regler des Raums anstrebt, in %1. Die Pfeiltasten nach oben und unten ändern sie um ein Grad Celsius.</translation>
    </message>
    <message>
        <source>%1: VAV Box Opening</source>
        <translation>%1: Öffnung der VVS-Box</translation>
    </message>
    <message>
        <source>%1: Control Disc Opening</source>
        <translation>%1: Öffnung der Regelscheibe</translation>
    </message>
    <message>
        <source>How far the VAV box serving the room is open, in percent.</source>
        <translation>Wie weit die VVS-Box des Raums offen ist, in Prozent.</translation>
    </message>
    <message>
        <source>How far the control disc of the room&apos;s diffuser is open, in percent.</source>
        <translation>Wie weit die Regelscheibe des Auslasses im Raum offen ist, in Prozent.</translation>
    </message>
    <message>
        <source>A cold load; press for a hot one.</source>
        <translation>Eine Kältelast; drücken für eine Wärmelast.</translation>
    </message>
    <message>
        <source>A hot load; press for a cold one.</source>
        <translation>Eine Wärmelast; drücken für eine Kältelast.</translation>
    </message>
</context>
<context>
    <name>TMovieFrm</name>
    <message>
        <source>Skip Intro &gt;&gt;</source>
        <translation>Überspringen &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Intro überspringen</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Klicken zum Starten</translation>
    </message>
    <message>
        <source>Closes the intro and shows the simulator.</source>
        <translation>Schließt das Intro und zeigt den Simulator.</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>TOpenLessonDialog</name>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Lessons for the class, each from a fresh start:</source>
        <translation>Lektionen für den Unterricht, jede ab einem frischen Start:</translation>
    </message>
    <message>
        <source>Other &amp;File…</source>
        <translation>Andere &amp;Datei…</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson);;All files (*)</source>
        <translation>Lektionen (*.cvlesson);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TTrendRecorder</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>TTrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Room Temperatures  (dashed: setpoint)</source>
        <translation>Raumtemperaturen  (gestrichelt: Sollwert)</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatordrehzahl</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Ventilatordruck</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Zulufttemperatur</translation>
    </message>
    <message>
        <source>Heat on</source>
        <extracomment>The strip that shows when each room heats.</extracomment>
        <translation>Heizung ein</translation>
    </message>
    <message>
        <source>Seconds since start</source>
        <translation>Sekunden seit dem Start</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>Unit of the fan speed: revolutions per minute.</extracomment>
        <translation>U/min</translation>
    </message>
    <message>
        <source>%1 setpoint</source>
        <translation>%1 Sollwert</translation>
    </message>
    <message>
        <source>%1 heating</source>
        <translation>%1 heizt</translation>
    </message>
    <message>
        <source>Both Systems on the Same Inputs</source>
        <translation>Beide Systeme mit denselben Vorgaben</translation>
    </message>
    <message>
        <source>Energy Consumption  (dashed: average over the span shown)</source>
        <translation>Energieverbrauch  (gestrichelt: Mittelwert über den gezeigten Zeitraum)</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>%1 Mittelwert</translation>
    </message>
    <message>
        <source>R&amp;ooms and Plant</source>
        <translation>&amp;Räume und Anlage</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>Systeme &amp;vergleichen</translation>
    </message>
    <message>
        <source>The rooms and the plant of the system the main window shows</source>
        <translation>Die Räume und die Anlage des Systems, das das Hauptfenster zeigt</translation>
    </message>
    <message>
        <source>Energy and fan pressure of both systems, and the saving</source>
        <translation>Energie und Ventilatordruck beider Systeme und die Einsparung</translation>
    </message>
    <message>
        <source>Time &amp;span:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>Time span choice: the whole recording.</extracomment>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Hold the view; the recording goes on</source>
        <translation>Ansicht anhalten; die Aufzeichnung läuft weiter</translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation>Dia&amp;gramm speichern …</translation>
    </message>
    <message>
        <source>Save the view as a PNG picture or a PDF page for handouts</source>
        <translation>Die Ansicht als PNG-Bild oder PDF-Seite für Unterlagen speichern</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren …</translation>
    </message>
    <message>
        <source>Save the history of both systems as corvair-sim writes it</source>
        <translation>Den Verlauf beider Systeme so speichern, wie corvair-sim ihn schreibt</translation>
    </message>
    <message>
        <source>VAV Box Opening</source>
        <translation>Öffnung der VVS-Boxen</translation>
    </message>
    <message>
        <source>Control Disc Opening</source>
        <translation>Öffnung der Regelscheiben</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatur (%1)</translation>
    </message>
    <message>
        <source>Average energy: nothing recorded in the span shown yet.</source>
        <translation>Mittlere Energie: Im gezeigten Zeitraum ist noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Average energy from %1 s to %2 s:   %3 %4,   %5 %6</source>
        <translation>Mittlere Energie von %1 s bis %2 s:   %3 %4,   %5 %6</translation>
    </message>
    <message>
        <source>No saving to show: the high-pressure system used no energy.</source>
        <translation>Keine Einsparung: Das Hochdrucksystem hat keine Energie verbraucht.</translation>
    </message>
    <message>
        <source>The low-pressure system saves %1 % of the energy.</source>
        <translation>Das Niederdrucksystem spart %1 % der Energie.</translation>
    </message>
    <message>
        <source>The low-pressure system uses %1 % more energy.</source>
        <translation>Das Niederdrucksystem braucht %1 % mehr Energie.</translation>
    </message>
    <message>
        <source>The trends could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>Die Trends konnten nicht in „%1“ gespeichert werden: %2 Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Trends: Compare Systems</source>
        <translation>Trends: Systeme vergleichen</translation>
    </message>
    <message>
        <source>Trends: %1</source>
        <translation>Trends: %1</translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>Das Diagramm konnte nicht in „%1“ gespeichert werden: %2 Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Niederdrucksystem</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Hochdrucksystem</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Rooms and plant chart</source>
        <translation>Diagramm der Räume und der Zentrale</translation>
    </message>
    <message>
        <source>Room temperatures and setpoints, heating, openings, fan speed, fan pressure, energy consumption and supply temperature over time. Export CSV saves the numbers.</source>
        <translation>Raumtemperaturen und Sollwerte, Heizen, Öffnungen, Ventilatordrehzahl, Ventilatordruck, Energieverbrauch und Zulufttemperatur über der Zeit. CSV exportieren speichert die Zahlen.</translation>
    </message>
    <message>
        <source>Systems comparison chart</source>
        <translation>Diagramm zum Systemvergleich</translation>
    </message>
    <message>
        <source>Energy consumption and fan pressure of both systems over time, with the saving.</source>
        <translation>Energieverbrauch und Ventilatordruck beider Systeme über der Zeit, mit der Einsparung.</translation>
    </message>
</context>
<context>
    <name>TVSDFrm</name>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>Set the Manual Mode</source>
        <translation>Handbetrieb einschalten</translation>
    </message>
    <message>
        <source>Disc Opening (%)</source>
        <translation>Öffnung (%)</translation>
    </message>
    <message>
        <source>Change the Disc Opening Up or Down</source>
        <translation>Öffnung der Regelscheibe vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Animate Mode</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Set the Animate Mode</source>
        <translation>Animation einschalten</translation>
    </message>
    <message>
        <source>Heat Mode</source>
        <translation>Heizbetrieb</translation>
    </message>
    <message>
        <source>Set the Heat Mode</source>
        <translation>Heizbetrieb einschalten</translation>
    </message>
    <message>
        <source>Diffuser picture</source>
        <translation>Bild des Auslasses</translation>
    </message>
    <message>
        <source>The diffuser with its control disc at the opening shown below, or blowing warm air in heat mode.</source>
        <translation>Der Auslass mit seiner Regelscheibe bei der unten gezeigten Öffnung, oder im Heizbetrieb mit warmer Luft.</translation>
    </message>
    <message>
        <source>Disc Opening</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>How far the control disc is open, in percent, from 30 to 100 in steps of 10. The Up and Down arrow keys change it in manual mode.</source>
        <translation>Wie weit die Regelscheibe offen ist, in Prozent, von 30 bis 100 in Schritten von 10. Die Pfeiltasten nach oben und unten ändern sie im manuellen Betrieb.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The program could not start: %1</source>
        <translation>Das Programm konnte nicht starten: %1</translation>
    </message>
</context>
</TS>
