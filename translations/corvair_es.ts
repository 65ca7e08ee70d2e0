<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalibrationPictures</name>
    <message>
        <source>AHU</source>
        <extracomment>Air-handling unit, on its cabinet in the picture: the short form a plant schematic uses.</extracomment>
        <translation>UTA</translation>
    </message>
    <message>
        <source>index branch</source>
        <extracomment>The branch furthest from the fan, the one balanced first.</extracomment>
        <translation>ramal más desfavorable</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>No se pudo iniciar la página PDF.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG picture or a PDF page: the name must end in .png or .pdf.</source>
        <translation>Un gráfico se guarda como imagen PNG o como página PDF: el nombre debe terminar en .png o .pdf.</translation>
    </message>
</context>
<context>
    <name>CloseupPictures</name>
    <message>
        <source>warm supply air</source>
        <translation>aire de impulsión caliente</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>aire de impulsión</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>disco de regulación</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>techo</translation>
    </message>
    <message>
        <source>Heat mode:</source>
        <translation>Modo calefacción:</translation>
    </message>
    <message>
        <source>warm air is thrown down into the room</source>
        <translation>el aire caliente baja a la sala</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
</context>
<context>
    <name>GR32_Extra</name>
    <message>
        <source>Empty BMP</source>
        <extracomment>A picture or its alpha mask is missing or empty.</extracomment>
        <translation>Imagen BMP vacía</translation>
    </message>
    <message>
        <source>Bitmap %1 not in %2</source>
        <translation>La imagen %1 no está en %2</translation>
    </message>
    <message>
        <source>Bitmap %1 has unknown image type %2 in %3</source>
        <translation>La imagen %1 tiene en %3 el tipo de imagen desconocido %2</translation>
    </message>
    <message>
        <source>Bitmap %1 in %2 could not be decoded</source>
        <translation>No se pudo decodificar la imagen %1 de %2</translation>
    </message>
</context>
<context>
    <name>IntroPictures</name>
    <message>
        <source>supply duct</source>
        <translation>conducto de impulsión</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>techo</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>disco de regulación</translation>
    </message>
    <message>
        <source>cool air spreads along the ceiling</source>
        <translation>el aire frío se extiende por el techo</translation>
    </message>
    <message>
        <source>The control disc under the outlet sets how much air leaves</source>
        <translation>El disco de regulación bajo la salida fija cuánto aire sale</translation>
    </message>
    <message>
        <source>Supply air leaves the diffuser and hugs the ceiling</source>
        <translation>El aire de impulsión sale del difusor y se pega al techo</translation>
    </message>
    <message>
        <source>room</source>
        <extracomment>Heads the room thermometer in a narrow column.</extracomment>
        <translation>sala</translation>
    </message>
    <message>
        <source>disc</source>
        <extracomment>Heads the bar of the control disc opening in a narrow column.</extracomment>
        <translation>disco</translation>
    </message>
    <message>
        <source>set</source>
        <extracomment>Marks the setpoint on the thermometer; four letters at most (abbreviate).</extracomment>
        <translation>cons.</translation>
    </message>
    <message>
        <source>The room warms up: the control disc opens, more cool air</source>
        <translation>La sala se calienta: el disco se abre, más aire frío</translation>
    </message>
    <message>
        <source>The room cools down: the disc closes, less air</source>
        <translation>La sala se enfría: el disco se cierra, menos aire</translation>
    </message>
    <message>
        <source>One fan, one duct: each diffuser takes what its room needs</source>
        <translation>Un ventilador, un conducto: cada difusor toma lo que su sala necesita</translation>
    </message>
    <message>
        <source>Every room at its own setpoint, with no balancing by hand</source>
        <translation>Cada sala en su consigna, sin equilibrado manual</translation>
    </message>
    <message>
        <source>VAV air distribution</source>
        <translation>Distribución de aire VAV</translation>
    </message>
    <message>
        <source>training simulator</source>
        <translation>simulador de formación</translation>
    </message>
    <message>
        <source>Self-balancing VAV diffusers</source>
        <translation>Difusores VAV autoequilibrados</translation>
    </message>
    <message>
        <source>How one duct keeps every room at its own temperature</source>
        <translation>Cómo un solo conducto mantiene cada sala a su propia temperatura</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>aire de impulsión</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Clic para empezar</translation>
    </message>
    <message>
        <source>room above %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>room below %1</source>
        <translation>menos de %1</translation>
    </message>
</context>
<context>
    <name>Rooms</name>
    <message>
        <source>Left Room</source>
        <translation>Sala izquierda</translation>
    </message>
    <message>
        <source>Centre: Left</source>
        <translation>Centro: izquierda</translation>
    </message>
    <message>
        <source>Centre: Right</source>
        <translation>Centro: derecha</translation>
    </message>
    <message>
        <source>Right Room</source>
        <translation>Sala derecha</translation>
    </message>
</context>
<context>
    <name>SystemScene</name>
    <message>
        <source>The Database table containing the arrow path is empty.</source>
        <translation>La tabla de la base de datos con las trayectorias de las flechas está vacía.</translation>
    </message>
</context>
<context>
    <name>TCalibrationForm</name>
    <message>
        <source>&lt;&lt; &amp;Previous</source>
        <translation>&lt;&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>Go back to previous Step</source>
        <translation>Volver al paso anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip to next Step</source>
        <translation>Saltar al paso siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Walkthrough picture</source>
        <translation>Imagen del equilibrado</translation>
    </message>
    <message>
        <source>Step description</source>
        <translation>Descripción del paso</translation>
    </message>
    <message>
        <source>What to do in this step</source>
        <translation>Qué hacer en este paso</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logotipo de Corvane Air</translation>
    </message>
</context>
<context>
    <name>TEasyTable</name>
    <message>
        <source>Cannot read the asset table %1 (file %2): %3</source>
        <extracomment>%1 the table, %2 its file, %3 what is wrong with it.</extracomment>
        <translation>No se puede leer la tabla de datos %1 (archivo %2): %3</translation>
    </message>
    <message>
        <source>the table belongs to no database.</source>
        <translation>la tabla no pertenece a ninguna base de datos.</translation>
    </message>
    <message>
        <source>no database folder has been set.</source>
        <translation>no se ha indicado ninguna carpeta de base de datos.</translation>
    </message>
    <message>
        <source>the database folder %1 does not exist.</source>
        <translation>la carpeta de base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>falta el archivo.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>no se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>the file is empty, not a database.</source>
        <translation>el archivo está vacío, no es una base de datos.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not available.</source>
        <translation>el controlador SQLite de Qt (QSQLITE) no está disponible.</translation>
    </message>
    <message>
        <source>the file cannot be opened as a database (%1).</source>
        <translation>el archivo no se puede abrir como base de datos (%1).</translation>
    </message>
    <message>
        <source>the file is not a readable database (%1).</source>
        <translation>el archivo no es una base de datos legible (%1).</translation>
    </message>
    <message>
        <source>the database holds no table %1.</source>
        <translation>la base de datos no contiene la tabla %1.</translation>
    </message>
    <message>
        <source>the table has the columns (%1) instead of (%2).</source>
        <translation>la tabla tiene las columnas (%1) en lugar de (%2).</translation>
    </message>
    <message>
        <source>the table has no column %1 for its index.</source>
        <translation>la tabla no tiene la columna %1 para su índice.</translation>
    </message>
    <message>
        <source>the filter %1 is not of the form Field=&apos;value&apos;.</source>
        <translation>el filtro %1 no tiene la forma Campo=&apos;valor&apos;.</translation>
    </message>
    <message>
        <source>the filter names the field %1, which the table lacks.</source>
        <translation>el filtro nombra el campo %1, que la tabla no tiene.</translation>
    </message>
    <message>
        <source>the table cannot be queried (%1).</source>
        <translation>no se puede consultar la tabla (%1).</translation>
    </message>
    <message>
        <source>reading the table failed (%1).</source>
        <translation>falló la lectura de la tabla (%1).</translation>
    </message>
    <message>
        <source>the table is not open.</source>
        <translation>la tabla no está abierta.</translation>
    </message>
    <message>
        <source>the table has no field at position %1.</source>
        <translation>la tabla no tiene ningún campo en la posición %1.</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, not an integer.</source>
        <translation>el campo %1 contiene «%2», no un número entero.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Help file not found: %1</source>
        <translation>No se encontró el archivo de ayuda: %1</translation>
    </message>
    <message>
        <source>Help topic not found: %1</source>
        <translation>No se encontró el tema de ayuda: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>THighCaliFrm</name>
    <message>
        <source>Start with the VAV box that requires the maximum fan discharge pressure to satisfy the minimum pressure at the inlet to that box.<byte value="xd"/>
<byte value="xd"/>
Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Empiece por la caja VAV que necesita la mayor presión de descarga del ventilador para tener la presión mínima en su entrada.

Ajuste el termostato de esa caja VAV a su consigna de temperatura mínima, para que la caja entregue el caudal máximo a sus difusores.</translation>
    </message>
    <message>
        <source>Next, each diffuser balancing damper would be opened fully.</source>
        <translation>A continuación, se abre por completo la compuerta de equilibrado de cada difusor.</translation>
    </message>
    <message>
        <source>Measure the flow through each diffuser to arrive at a total air volume downstream of the VAV box.</source>
        <translation>Mida el caudal de cada difusor para obtener el caudal total aguas abajo de la caja VAV.</translation>
    </message>
    <message>
        <source>Adjust the maximum flow dial of the VAV box up or down, depending on the result.</source>
        <translation>Según el resultado, suba o baje el selector de caudal máximo (MAX) de la caja VAV.</translation>
    </message>
    <message>
        <source>Check the total flow again and repeat this procedure until the maximum flow rate is within 10% of the total design flow rate.</source>
        <translation>Compruebe de nuevo el caudal total y repita el procedimiento hasta que el caudal máximo esté dentro del 10 % del caudal total de diseño.</translation>
    </message>
    <message>
        <source>Close one of the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Cierre una de las compuertas de equilibrado hasta que su difusor dé un caudal dentro del 10 % del caudal de diseño.</translation>
    </message>
    <message>
        <source>Establish the volume of air now leaving the other diffuser...</source>
        <translation>Determine el caudal de aire que sale ahora por el otro difusor…</translation>
    </message>
    <message>
        <source>... And close its balancing damper until it delivers within 10% of the design air volume flow rate.</source>
        <translation>… y cierre su compuerta de equilibrado hasta que dé un caudal dentro del 10 % del caudal de diseño.</translation>
    </message>
    <message>
        <source>Once the second damper has been adjusted, it is necessary to go back to the first to ensure that, having adjusted the second, its flow rate is still within 10% of design air volume flow rate.</source>
        <translation>Una vez ajustada la segunda compuerta, hay que volver a la primera para comprobar que, tras ajustar la segunda, su caudal sigue dentro del 10 % del caudal de diseño.</translation>
    </message>
    <message>
        <source>If the flow rate is not correct, the damper must be readjusted.</source>
        <translation>Si el caudal no es correcto, hay que reajustar la compuerta.</translation>
    </message>
    <message>
        <source>This procedure could be repeated several times, until both are correct.</source>
        <translation>Puede que haya que repetirlo varias veces, hasta que ambas sean correctas.</translation>
    </message>
    <message>
        <source>Adjust the thermostat to the maximum temperature set point so that the VAV box delivers its minimum flow rate.</source>
        <translation>Ajuste el termostato a su consigna de temperatura máxima para que la caja VAV entregue su caudal mínimo.</translation>
    </message>
    <message>
        <source>The total flow of the diffusers down stream of the VAV box is again checked.</source>
        <translation>Se vuelve a comprobar el caudal total de los difusores aguas abajo de la caja VAV.</translation>
    </message>
    <message>
        <source>Adjust the minimum flow Dial of the VAV box up or down, depending on the result.</source>
        <translation>Según el resultado, suba o baje el selector de caudal mínimo (MIN) de la caja VAV.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now repeat the procedure for each VAV box and it&apos;s associated diffusers.</source>
        <translation>El procedimiento se repite hasta que el caudal mínimo total esté dentro del 10 % del caudal mínimo de diseño.

Repita ahora el procedimiento para cada caja VAV y sus difusores.</translation>
    </message>
    <message>
        <source>Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Ajuste el termostato de la caja VAV a su consigna de temperatura mínima, para que la caja entregue el caudal máximo a sus difusores.</translation>
    </message>
    <message>
        <source>Next, fully open the diffuser balancing damper.</source>
        <translation>A continuación, abra por completo la compuerta de equilibrado del difusor.</translation>
    </message>
    <message>
        <source>Measure the flow through the diffuser.</source>
        <translation>Mida el caudal del difusor.</translation>
    </message>
    <message>
        <source>Check the flow again and repeat this procedure until the maximum flow rate is within 10% of the design flow rate.</source>
        <translation>Compruebe de nuevo el caudal y repita el procedimiento hasta que el caudal máximo esté dentro del 10 % del caudal de diseño.</translation>
    </message>
    <message>
        <source>Close the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Cierre la compuerta de equilibrado hasta que el difusor dé un caudal dentro del 10 % del caudal de diseño.</translation>
    </message>
    <message>
        <source>The flow of the diffuser down stream of the VAV box is again checked.</source>
        <translation>Se vuelve a comprobar el caudal del difusor aguas abajo de la caja VAV.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now move to the next VAV box.</source>
        <translation>El procedimiento se repite hasta que el caudal mínimo total esté dentro del 10 % del caudal mínimo de diseño.

Pase ahora a la siguiente caja VAV.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.</source>
        <translation>El procedimiento se repite hasta que el caudal mínimo total esté dentro del 10 % del caudal mínimo de diseño.</translation>
    </message>
    <message>
        <source>As the balancing dampers have been set for the maximum airflow rate requirements, there is no further diffuser balancing required.</source>
        <translation>Como las compuertas de equilibrado se ajustaron para el caudal máximo, no hace falta equilibrar más los difusores.</translation>
    </message>
    <message>
        <source>Click on the thermostat</source>
        <translation>Haga clic en el termostato</translation>
    </message>
    <message>
        <source>Click on both the highlighted dampers</source>
        <translation>Haga clic en las dos compuertas resaltadas</translation>
    </message>
    <message>
        <source>Click on both the highlighted diffusers</source>
        <translation>Haga clic en los dos difusores resaltados</translation>
    </message>
    <message>
        <source>Click on the red square labeled MAX</source>
        <extracomment>MAX and MIN are printed on the box&apos;s two dials in the picture; keep them as they are.</extracomment>
        <translation>Haga clic en el cuadrado rojo marcado MAX</translation>
    </message>
    <message>
        <source>Click on the highlighted damper</source>
        <translation>Haga clic en la compuerta resaltada</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Haga clic en el difusor resaltado</translation>
    </message>
    <message>
        <source>Click on the red square labeled MIN</source>
        <translation>Haga clic en el cuadrado rojo marcado MIN</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>High Pressure System Calibration</source>
        <extracomment>Window title.</extracomment>
        <translation>Equilibrado del sistema de alta presión</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>Sistema de &amp;baja presión</translation>
    </message>
    <message>
        <source>Low Pressure System Calibration procedure</source>
        <translation>Procedimiento de equilibrado del sistema de baja presión</translation>
    </message>
    <message>
        <source>Describes of the current step in the High Pressure Calibration Procedure</source>
        <translation>Describe el paso actual del equilibrado del sistema de alta presión</translation>
    </message>
</context>
<context>
    <name>TLessonPlayer</name>
    <message>
        <source>Stop Lesson</source>
        <translation>Detener lección</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: no se puede abrir: %2</translation>
    </message>
    <message>
        <source>%1: is too large for a lesson</source>
        <translation>%1: es demasiado grande para una lección</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>This lesson cannot be played; nothing was changed.

%1</source>
        <translation>Esta lección no se puede reproducir; no se ha cambiado nada.

%1</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson)</source>
        <translation>Lecciones (*.cvlesson)</translation>
    </message>
    <message>
        <source>Recording a lesson: every input from the fresh start is written down. Stop Lesson saves it.</source>
        <translation>Grabando una lección: se anota cada entrada desde el inicio limpio. «Detener lección» la guarda.</translation>
    </message>
    <message>
        <source>Recording, tick %1</source>
        <translation>Grabando, ciclo %1</translation>
    </message>
    <message>
        <source>end, tick %1</source>
        <translation>fin, ciclo %1</translation>
    </message>
    <message>
        <source>paused, tick %1 of %2</source>
        <translation>en pausa, ciclo %1 de %2</translation>
    </message>
    <message>
        <source>tick %1 of %2</source>
        <translation>ciclo %1 de %2</translation>
    </message>
    <message>
        <source>The lesson was not saved to %1: %2</source>
        <translation>La lección no se guardó en %1: %2</translation>
    </message>
</context>
<context>
    <name>TLowCaliFrm</name>
    <message>
        <source>Click in the red square</source>
        <translation>Haga clic en el cuadrado rojo</translation>
    </message>
    <message>
        <source>The first task is to fully open the damper on the &quot;index&quot; branch duct (This is usually the branch duct that is furthest from the AHU, or the one that is most likely to be starved if the fan does not supply sufficient air).</source>
        <translation>Lo primero es abrir por completo la compuerta del ramal más desfavorable (normalmente el ramal más alejado de la UTA, o el que antes se quedaría sin aire si el ventilador no diera caudal suficiente).</translation>
    </message>
    <message>
        <source>Click on each of the highlighted diffusers</source>
        <translation>Haga clic en cada uno de los difusores resaltados</translation>
    </message>
    <message>
        <source>Next, fully open all the diffusers on the branch duct.</source>
        <translation>A continuación, abra por completo todos los difusores del ramal.</translation>
    </message>
    <message>
        <source>Now adjust the static pressure in the main duct to the point where the diffuser requiring the highest pressure to satisfy its design volume meets the design airflow requirement.</source>
        <translation>Ajuste ahora la presión estática del conducto principal hasta que el difusor que necesita más presión para dar su caudal de diseño lo alcance.</translation>
    </message>
    <message>
        <source>Without changing anything in the branch duct, adjust the branch duct static pressure controller so that the pressure in that branch will be controlled at the level which exists when these measurements are made.</source>
        <translation>Sin cambiar nada en el ramal, ajuste su regulador de presión estática para que mantenga en el ramal la presión que hay mientras se hacen estas mediciones.</translation>
    </message>
    <message>
        <source>With the main duct static pressure now set, each of the branch duct static pressure controllers may be adjusted according to the following procedure.<byte value="xd"/>
<byte value="xd"/>
Choose a branch to ballance. Fully open the damper on the branch being ballanced.</source>
        <translation>Con la presión estática del conducto principal ya ajustada, los reguladores de presión estática de los demás ramales se ajustan con el siguiente procedimiento.

Elija un ramal para equilibrar y abra por completo su compuerta.</translation>
    </message>
    <message>
        <source>Now, fully open all the diffusers on the branch duct.</source>
        <translation>Abra ahora por completo todos los difusores del ramal.</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Haga clic en el difusor resaltado</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser requiring the highest pressure to satisfy its design volume using a correctly sized balancing hood.</source>
        <translation>Mida el caudal de aire de impulsión del difusor que necesita más presión para dar su caudal de diseño, con una campana de medición del tamaño adecuado.</translation>
    </message>
    <message>
        <source>If there is not sufficient pressure, the static pressure in the main duct will have to be adjusted upwards.</source>
        <translation>Si la presión no basta, habrá que subir la presión estática del conducto principal.</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser again.</source>
        <translation>Vuelva a medir el caudal de aire de impulsión del difusor.</translation>
    </message>
    <message>
        <source>Adjust the static pressure in the duct until the desired air volume from this diffuser has been achieved.</source>
        <translation>Ajuste la presión estática del conducto hasta que este difusor dé el caudal deseado.</translation>
    </message>
    <message>
        <source>Once this diffuser is satisfied, it is safe to assume that all diffusers further upstream will deliver no less than the design air quantity. <byte value="xd"/>
A few random spot checks should confirm this.</source>
        <translation>Cuando este difusor queda atendido, se puede dar por hecho que todos los difusores situados aguas arriba darán al menos su caudal de diseño.
Algunas comprobaciones al azar deberían confirmarlo.</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>In operation the system becomes self-balancing as each diffuser adjusts to the required room load.</source>
        <translation>En funcionamiento el sistema se equilibra solo, porque cada difusor se adapta a la carga de su sala.</translation>
    </message>
    <message>
        <source>Low  Pressure System Calibration</source>
        <extracomment>Window title; the English has two blanks after &quot;Low&quot;.</extracomment>
        <translation>Equilibrado del sistema de baja presión</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>Sistema de al&amp;ta presión</translation>
    </message>
    <message>
        <source>High Pressure System Calibration procedure</source>
        <translation>Procedimiento de equilibrado del sistema de alta presión</translation>
    </message>
    <message>
        <source>Describes the current step of the Low Pressure Calibration procedure</source>
        <translation>Describe el paso actual del equilibrado del sistema de baja presión</translation>
    </message>
</context>
<context>
    <name>TLowPresFrm</name>
    <message>
        <source>Set required room temperature</source>
        <translation>Ajusta la consigna de temperatura de la sala</translation>
    </message>
    <message>
        <source>Set the initial room temperature</source>
        <translation>Ajusta la temperatura inicial de la sala</translation>
    </message>
    <message>
        <source>Set Load in room</source>
        <translation>Ajusta la carga de la sala</translation>
    </message>
    <message>
        <source>Toggle Load Type</source>
        <translation>Cambia entre carga de calor y carga de frío</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Temperatura de impulsión</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>( RPM )</source>
        <extracomment>The fan speed&apos;s unit under its caption: revolutions per minute.</extracomment>
        <translation>( rpm )</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Presión del ventilador</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperial</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrico</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>Temperature Setpoint</source>
        <translation>Consigna de temperatura</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>Row caption below the scene, first line of &quot;Room Temperature&quot;: the two lines read as one caption, split where the language splits it.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>Row caption below the scene, second line of &quot;Room Temperature&quot;.</extracomment>
        <translation>de la sala</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>A room&apos;s heat load (the row of load readouts).</extracomment>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Control Disc</source>
        <extracomment>First line of the row caption &quot;Control Disc Opening&quot;; the high-pressure system writes &quot;VAV Box&quot; there.</extracomment>
        <translation>Disco de regulación</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>Second line of the row caption &quot;Control Disc Opening&quot; or &quot;VAV Box Opening&quot;.</extracomment>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>&amp;Startup Sequence</source>
        <translation>&amp;Secuencia de arranque</translation>
    </message>
    <message>
        <source>Start the Central Plant Heating</source>
        <translation>Inicia la calefacción de la planta central</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <translation>Sistema de &amp;alta presión</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Equilibrado</translation>
    </message>
    <message>
        <source>Low Pressure Calibration procedure</source>
        <translation>Procedimiento de equilibrado del sistema de baja presión</translation>
    </message>
    <message>
        <source>&amp;Trends</source>
        <translation>&amp;Tendencias</translation>
    </message>
    <message>
        <source>Show the rooms and the plant over time</source>
        <translation>Muestra la evolución de las salas y de la planta</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The load-type button of an outer room with a hot load (sun, people): one letter.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The load-type button of an outer room with a cold load (a cold outer wall): one letter.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>Low  Pressure System</source>
        <extracomment>The window&apos;s first title: the two blanks are as designed; a translation needs only one.</extracomment>
        <translation>Sistema de baja presión</translation>
    </message>
    <message>
        <source>Error. Could not load arrows</source>
        <translation>Error: no se pudieron cargar las flechas.</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Sistema de baja presión</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Sistema de alta presión</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <translation>Sistema de &amp;baja presión</translation>
    </message>
    <message>
        <source>VAV Box</source>
        <translation>Caja VAV</translation>
    </message>
    <message>
        <source>Control ticks since the start; one tick is half a second of the building&apos;s time</source>
        <translation>Ciclos de control desde el inicio; un ciclo es medio segundo del tiempo del edificio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the simulation</source>
        <translation>Pausar la simulación</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Run one control tick (while paused)</source>
        <translation>Ejecutar un ciclo de control (en pausa)</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Every input, both systems and the Trends history back to a fresh start</source>
        <translation>Todas las entradas, ambos sistemas y el historial de Tendencias vuelven al estado del arranque del programa</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The simulation stands still: Resume lets it run, Step runs one tick</source>
        <translation>La simulación está detenida: Reanudar la deja correr, Paso ejecuta un ciclo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>&amp;Abrir lección…</translation>
    </message>
    <message>
        <source>&amp;Record Lesson…</source>
        <translation>&amp;Grabar lección…</translation>
    </message>
    <message>
        <source>&amp;Stop Lesson</source>
        <translation>&amp;Detener lección</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Sim&amp;ulación</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pas&amp;o</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>&amp;Comparar sistemas</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Corvane-Air Calorift</source>
        <translation>Acerca &amp;de Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>About Corvane-Air Calorift</source>
        <translation>Acerca de Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>Corvane-Air Calorift, version %1 (%2)</source>
        <translation>Corvane-Air Calorift, versión %1 (%2)</translation>
    </message>
    <message>
        <source>A simulator that teaches how a variable-air-volume system with self-balancing control-disc diffusers behaves.</source>
        <translation>Un simulador que enseña cómo se comporta un sistema VAV (volumen de aire variable) con difusores de disco de regulación autoequilibrados.</translation>
    </message>
    <message>
        <source>Licence: %1 (%2).</source>
        <translation>Licencia: %1 (%2).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Let the simulation run again</source>
        <translation>Reanudar la simulación</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avanzar un ciclo</translation>
    </message>
    <message>
        <source>Elapsed ticks</source>
        <translation>Ciclos transcurridos</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
</context>
<context>
    <name>TMainWindowAccess</name>
    <message>
        <source>Ctrl+%1 opens the close-up of its diffuser.</source>
        <translation>Ctrl+%1 abre la vista de detalle de su difusor.</translation>
    </message>
    <message>
        <source>Temperature %1 %2.</source>
        <translation>Temperatura %1 %2.</translation>
    </message>
    <message>
        <source>Setpoint %1 %2.</source>
        <translation>Consigna %1 %2.</translation>
    </message>
    <message>
        <source>Load %1 %.</source>
        <translation>Carga %1 %.</translation>
    </message>
    <message>
        <source>Cold load %1 %.</source>
        <translation>Carga de frío %1 %.</translation>
    </message>
    <message>
        <source>Hot load %1 %.</source>
        <translation>Carga de calor %1 %.</translation>
    </message>
    <message>
        <source>VAV box %1 % open.</source>
        <translation>Caja VAV abierta al %1 %.</translation>
    </message>
    <message>
        <source>Control disc %1 % open.</source>
        <translation>Disco de regulación abierto al %1 %.</translation>
    </message>
    <message>
        <source>Heating.</source>
        <translation>En calefacción.</translation>
    </message>
    <message>
        <source>Not heating.</source>
        <translation>Sin calefacción.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>The four rooms under the supply duct. Each room tells its temperature, setpoint, load, opening and whether it is heating.</source>
        <translation>Las cuatro salas bajo el conducto de impulsión. Cada sala indica su temperatura, su consigna, su carga, su apertura y si está en calefacción.</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logotipo de Corvane Air</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Temperatura de impulsión</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Speed of the supply fan, in revolutions per minute.</source>
        <translation>Velocidad del ventilador de impulsión, en revoluciones por minuto.</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Presión del ventilador</translation>
    </message>
    <message>
        <source>%1: Temperature</source>
        <translation>%1: temperatura</translation>
    </message>
    <message>
        <source>%1: Starting Temperature</source>
        <translation>%1: temperatura inicial</translation>
    </message>
    <message>
        <source>%1: Temperature Setpoint</source>
        <translation>%1: consigna de temperatura</translation>
    </message>
    <message>
        <source>%1: Load</source>
        <translation>%1: carga</translation>
    </message>
    <message>
        <source>%1: Load Type</source>
        <translation>%1: tipo de carga</translation>
    </message>
    <message>
        <source>%1: Heat Rate</source>
        <translation>%1: potencia de calefacción</translation>
    </message>
    <message>
        <source>Load in the room, in percent of the full load. The Up and Down arrow keys change it; the load type button beside it makes it hot or cold.</source>
        <translation>Carga de la sala, en porcentaje de la carga total. Las flechas arriba y abajo la cambian; el botón de tipo de carga a su lado la hace de calor o de frío.</translation>
    </message>
    <message>
        <source>Heat load in the room, in percent of the full load. The Up and Down arrow keys change it.</source>
        <translation>Carga de calor de la sala, en porcentaje de la carga total. Las flechas arriba y abajo la cambian.</translation>
    </message>
    <message>
        <source>Temperature of the supply air, in %1.</source>
        <translation>Temperatura del aire de impulsión, en %1.</translation>
    </message>
    <message>
        <source>Power the plant draws for the fan and the heating, in %1.</source>
        <translation>Potencia que consume la planta central para el ventilador y la calefacción, en %1.</translation>
    </message>
    <message>
        <source>Pressure the fan delivers into the supply duct, in %1.</source>
        <translation>Presión que el ventilador da al conducto de impulsión, en %1.</translation>
    </message>
    <message>
        <source>Air temperature in the room, in %1, red while the room is heating. The Up and Down arrow keys set it as the room&apos;s starting temperature.</source>
        <translation>Temperatura del aire de la sala, en %1, en rojo mientras la sala está en calefacción. Las flechas arriba y abajo la fijan como temperatura inicial de la sala.</translation>
    </message>
    <message>
        <source>The temperature the room&apos;s controller aims at, in %1. The Up and Down arrow keys change it by one degree Celsius.</source>
        <translation>La temperatura que busca el regulador de la sala, en %1. Las flechas arriba y abajo la cambian en un grado Celsius.</translation>
    </message>
    <message>
        <source>%1: VAV Box Opening</source>
        <translation>%1: apertura de la caja VAV</translation>
    </message>
    <message>
        <source>%1: Control Disc Opening</source>
        <translation>%1: apertura del disco de regulación</translation>
    </message>
    <message>
        <source>How far the VAV box serving the room is open, in percent.</source>
        <translation>Cuánto está abierta la caja VAV que sirve a la sala, en porcentaje.</translation>
    </message>
    <message>
        <source>How far the control disc of the room&apos;s diffuser is open, in percent.</source>
        <translation>Cuánto está abierto el disco de regulación del difusor de la sala, en porcentaje.</translation>
    </message>
    <message>
        <source>A cold load; press for a hot one.</source>
        <translation>Una carga de frío; pulse para una de calor.</translation>
    </message>
    <message>
        <source>A hot load; press for a cold one.</source>
        <translation>Una carga de calor; pulse para una de frío.</translation>
    </message>
</context>
<context>
    <name>TMovieFrm</name>
    <message>
        <source>Skip Intro &gt;&gt;</source>
        <translation>Saltar intro &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Saltar intro</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Clic para empezar</translation>
    </message>
    <message>
        <source>Closes the intro and shows the simulator.</source>
        <translation>Cierra la intro y muestra el simulador.</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>TOpenLessonDialog</name>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Lessons for the class, each from a fresh start:</source>
        <translation>Lecciones para la clase, cada una desde un inicio limpio:</translation>
    </message>
    <message>
        <source>Other &amp;File…</source>
        <translation>Otro &amp;archivo…</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson);;All files (*)</source>
        <translation>Lecciones (*.cvlesson);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TTrendRecorder</name>
    <message>
        <source>No file name was given.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>TTrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>Room Temperatures  (dashed: setpoint)</source>
        <translation>Temperaturas de las salas  (a trazos: consigna)</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Presión del ventilador</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Temperatura de impulsión</translation>
    </message>
    <message>
        <source>Heat on</source>
        <extracomment>The strip that shows when each room heats.</extracomment>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Seconds since start</source>
        <translation>Segundos desde el inicio</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>Unit of the fan speed: revolutions per minute.</extracomment>
        <translation>rpm</translation>
    </message>
    <message>
        <source>%1 setpoint</source>
        <translation>Consigna de %1</translation>
    </message>
    <message>
        <source>%1 heating</source>
        <translation>%1 en calefacción</translation>
    </message>
    <message>
        <source>Both Systems on the Same Inputs</source>
        <translation>Los dos sistemas con las mismas entradas</translation>
    </message>
    <message>
        <source>Energy Consumption  (dashed: average over the span shown)</source>
        <translation>Consumo de energía  (a trazos: media del intervalo mostrado)</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>Media de %1</translation>
    </message>
    <message>
        <source>R&amp;ooms and Plant</source>
        <translation>&amp;Salas y planta</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>&amp;Comparar sistemas</translation>
    </message>
    <message>
        <source>The rooms and the plant of the system the main window shows</source>
        <translation>Las salas y la planta del sistema que muestra la ventana principal</translation>
    </message>
    <message>
        <source>Energy and fan pressure of both systems, and the saving</source>
        <translation>Energía y presión del ventilador de los dos sistemas, y el ahorro</translation>
    </message>
    <message>
        <source>Time &amp;span:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>Time span choice: the whole recording.</extracomment>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Hold the view; the recording goes on</source>
        <translation>Congela la vista; el registro continúa</translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation>&amp;Guardar gráfico…</translation>
    </message>
    <message>
        <source>Save the view as a PNG picture or a PDF page for handouts</source>
        <translation>Guarda la vista como imagen PNG o página PDF para repartir</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Save the history of both systems as corvair-sim writes it</source>
        <translation>Guarda el historial de los dos sistemas tal como lo escribe corvair-sim</translation>
    </message>
    <message>
        <source>VAV Box Opening</source>
        <translation>Apertura de las cajas VAV</translation>
    </message>
    <message>
        <source>Control Disc Opening</source>
        <translation>Apertura de los discos de regulación</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatura (%1)</translation>
    </message>
    <message>
        <source>Average energy: nothing recorded in the span shown yet.</source>
        <translation>Energía media: aún no hay nada registrado en el intervalo mostrado.</translation>
    </message>
    <message>
        <source>Average energy from %1 s to %2 s:   %3 %4,   %5 %6</source>
        <translation>Energía media de %1 s a %2 s:   %3 %4,   %5 %6</translation>
    </message>
    <message>
        <source>No saving to show: the high-pressure system used no energy.</source>
        <translation>No hay ahorro que mostrar: el sistema de alta presión no consumió energía.</translation>
    </message>
    <message>
        <source>The low-pressure system saves %1 % of the energy.</source>
        <translation>El sistema de baja presión ahorra un %1 % de energía.</translation>
    </message>
    <message>
        <source>The low-pressure system uses %1 % more energy.</source>
        <translation>El sistema de baja presión consume un %1 % más de energía.</translation>
    </message>
    <message>
        <source>The trends could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>No se pudieron guardar las tendencias en «%1»: %2 No se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Trends: Compare Systems</source>
        <translation>Tendencias: comparar sistemas</translation>
    </message>
    <message>
        <source>Trends: %1</source>
        <translation>Tendencias: %1</translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>No se pudo guardar el gráfico en «%1»: %2 No se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Sistema de baja presión</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Sistema de alta presión</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Rooms and plant chart</source>
        <translation>Gráfico de salas y planta central</translation>
    </message>
    <message>
        <source>Room temperatures and setpoints, heating, openings, fan speed, fan pressure, energy consumption and supply temperature over time. Export CSV saves the numbers.</source>
        <translation>Temperaturas y consignas de las salas, calefacción, aperturas, velocidad y presión del ventilador, consumo de energía y temperatura de impulsión a lo largo del tiempo. Exportar CSV guarda los números.</translation>
    </message>
    <message>
        <source>Systems comparison chart</source>
        <translation>Gráfico de comparación de sistemas</translation>
    </message>
    <message>
        <source>Energy consumption and fan pressure of both systems over time, with the saving.</source>
        <translation>Consumo de energía y presión del ventilador de ambos sistemas a lo largo del tiempo, con el ahorro.</translation>
    </message>
</context>
<context>
    <name>TVSDFrm</name>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Set the Manual Mode</source>
        <translation>Activa el modo manual</translation>
    </message>
    <message>
        <source>Disc Opening (%)</source>
        <translation>Apertura (%)</translation>
    </message>
    <message>
        <source>Change the Disc Opening Up or Down</source>
        <translation>Abre o cierra el disco de regulación</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Animate Mode</source>
        <translation>Modo animación</translation>
    </message>
    <message>
        <source>Set the Animate Mode</source>
        <translation>Activa el modo animación</translation>
    </message>
    <message>
        <source>Heat Mode</source>
        <translation>Modo calefacción</translation>
    </message>
    <message>
        <source>Set the Heat Mode</source>
        <translation>Activa el modo calefacción</translation>
    </message>
    <message>
        <source>Diffuser picture</source>
        <translation>Imagen del difusor</translation>
    </message>
    <message>
        <source>The diffuser with its control disc at the opening shown below, or blowing warm air in heat mode.</source>
        <translation>El difusor con su disco de regulación a la apertura indicada abajo, o soplando aire caliente en modo calefacción.</translation>
    </message>
    <message>
        <source>Disc Opening</source>
        <translation>Apertura del disco</translation>
    </message>
    <message>
        <source>How far the control disc is open, in percent, from 30 to 100 in steps of 10. The Up and Down arrow keys change it in manual mode.</source>
        <translation>Cuánto está abierto el disco de regulación, en porcentaje, de 30 a 100 en pasos de 10. Las flechas arriba y abajo lo cambian en modo manual.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The program could not start: %1</source>
        <translation>El programa no pudo arrancar: %1</translation>
    </message>
</context>
</TS>
