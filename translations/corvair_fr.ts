<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalibrationPictures</name>
    <message>
        <source>AHU</source>
        <extracomment>Air-handling unit, on its cabinet in the picture: the short form a plant schematic uses.</extracomment>
        <translation>CTA</translation>
    </message>
    <message>
        <source>index branch</source>
        <extracomment>The branch furthest from the fan, the one balanced first.</extracomment>
        <translation>antenne la plus défavorisée</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The PDF page could not be started.</source>
        <translation>Impossible de commencer la page PDF.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été donné.</translation>
    </message>
    <message>
        <source>A chart is saved as a PNG picture or a PDF page: the name must end in .png or .pdf.</source>
        <translation>Un graphique s’enregistre en image PNG ou en page PDF&#xa0;: le nom doit se terminer par .png ou .pdf.</translation>
    </message>
</context>
<context>
    <name>CloseupPictures</name>
    <message>
        <source>warm supply air</source>
        <translation>air soufflé chaud</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>air soufflé</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>disque de régulation</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>plafond</translation>
    </message>
    <message>
        <source>Heat mode:</source>
        <translation>Mode chauffage&#xa0;:</translation>
    </message>
    <message>
        <source>warm air is thrown down into the room</source>
        <translation>l’air chaud est soufflé vers le bas</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
</context>
<context>
    <name>GR32_Extra</name>
    <message>
        <source>Empty BMP</source>
        <extracomment>A picture or its alpha mask is missing or empty.</extracomment>
        <translation>Image BMP vide</translation>
    </message>
    <message>
        <source>Bitmap %1 not in %2</source>
        <translation>L’image %1 ne se trouve pas dans %2</translation>
    </message>
    <message>
        <source>Bitmap %1 has unknown image type %2 in %3</source>
        <translation>L’image %1 a dans %3 le type d’image inconnu %2</translation>
    </message>
    <message>
        <source>Bitmap %1 in %2 could not be decoded</source>
        <translation>Impossible de décoder l’image %1 de %2</translation>
    </message>
</context>
<context>
    <name>IntroPictures</name>
    <message>
        <source>supply duct</source>
        <translation>gaine de soufflage</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>plafond</translation>
    </message>
    <message>
        <source>control disc</source>
        <translation>disque de régulation</translation>
    </message>
    <message>
        <source>cool air spreads along the ceiling</source>
        <translation>l’air frais s’étale le long du plafond</translation>
    </message>
    <message>
        <source>The control disc under the outlet sets how much air leaves</source>
        <translation>Le disque de régulation sous la sortie règle le débit d’air</translation>
    </message>
    <message>
        <source>Supply air leaves the diffuser and hugs the ceiling</source>
        <translation>L’air soufflé sort du diffuseur et colle au plafond</translation>
    </message>
    <message>
        <source>room</source>
        <extracomment>Heads the room thermometer in a narrow column.</extracomment>
        <translation>local</translation>
    </message>
    <message>
        <source>disc</source>
        <extracomment>Heads the bar of the control disc opening in a narrow column.</extracomment>
        <translation>disque</translation>
    </message>
    <message>
        <source>set</source>
        <extracomment>Marks the setpoint on the thermometer; four letters at most (abbreviate).</extracomment>
        <translation>cons.</translation>
    </message>
    <message>
        <source>The room warms up: the control disc opens, more cool air</source>
        <translation>Le local se réchauffe&#xa0;: le disque s’ouvre, plus d’air frais</translation>
    </message>
    <message>
        <source>The room cools down: the disc closes, less air</source>
        <translation>Le local se refroidit&#xa0;: le disque se ferme, moins d’air</translation>
    </message>
    <message>
        <source>One fan, one duct: each diffuser takes what its room needs</source>
        <translation>Un ventilateur, une gaine&#xa0;: chaque diffuseur prend ce qu’il faut à son local</translation>
    </message>
    <message>
        <source>Every room at its own setpoint, with no balancing by hand</source>
        <translation>Chaque local à sa consigne, sans équilibrage manuel</translation>
    </message>
    <message>
        <source>VAV air distribution</source>
        <translation>Diffusion d’air VAV</translation>
    </message>
    <message>
        <source>training simulator</source>
        <translation>simulateur de formation</translation>
    </message>
    <message>
        <source>Self-balancing VAV diffusers</source>
        <translation>Diffuseurs VAV autoéquilibrés</translation>
    </message>
    <message>
        <source>How one duct keeps every room at its own temperature</source>
        <translation>Comment une seule gaine tient chaque local à sa propre température</translation>
    </message>
    <message>
        <source>supply air</source>
        <translation>air soufflé</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Cliquez pour démarrer</translation>
    </message>
    <message>
        <source>room above %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>room below %1</source>
        <translation>moins de %1</translation>
    </message>
</context>
<context>
    <name>Rooms</name>
    <message>
        <source>Left Room</source>
        <translation>Local gauche</translation>
    </message>
    <message>
        <source>Centre: Left</source>
        <translation>Centre&#xa0;: gauche</translation>
    </message>
    <message>
        <source>Centre: Right</source>
        <translation>Centre&#xa0;: droite</translation>
    </message>
    <message>
        <source>Right Room</source>
        <translation>Local droit</translation>
    </message>
</context>
<context>
    <name>SystemScene</name>
    <message>
        <source>The Database table containing the arrow path is empty.</source>
        <translation>La table de la base de données contenant les trajectoires des flèches est vide.</translation>
    </message>
</context>
<context>
    <name>TCalibrationForm</name>
    <message>
        <source>&lt;&lt; &amp;Previous</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Go back to previous Step</source>
        <translation>Revenir à l’étape précédente</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip to next Step</source>
        <translation>Passer à l’étape suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Walkthrough picture</source>
        <translation>Image de l’équilibrage</translation>
    </message>
    <message>
        <source>Step description</source>
        <translation>Description de l’étape</translation>
    </message>
    <message>
        <source>What to do in this step</source>
        <translation>Ce qu’il faut faire à cette étape</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logo de Corvane Air</translation>
    </message>
</context>
<context>
    <name>TEasyTable</name>
    <message>
        <source>Cannot read the asset table %1 (file %2): %3</source>
        <extracomment>%1 the table, %2 its file, %3 what is wrong with it.</extracomment>
        <translation>Impossible de lire la table de données %1 (fichier %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>the table belongs to no database.</source>
        <translation>la table n’appartient à aucune base de données.</translation>
    </message>
    <message>
        <source>no database folder has been set.</source>
        <translation>aucun dossier de base de données n’a été défini.</translation>
    </message>
    <message>
        <source>the database folder %1 does not exist.</source>
        <translation>le dossier de base de données %1 n’existe pas.</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>le fichier est absent.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>the file is empty, not a database.</source>
        <translation>le fichier est vide, ce n’est pas une base de données.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not available.</source>
        <translation>le pilote SQLite de Qt (QSQLITE) n’est pas disponible.</translation>
    </message>
    <message>
        <source>the file cannot be opened as a database (%1).</source>
        <translation>le fichier ne peut pas être ouvert comme base de données (%1).</translation>
    </message>
    <message>
        <source>the file is not a readable database (%1).</source>
        <translation>le fichier n’est pas une base de données lisible (%1).</translation>
    </message>
    <message>
        <source>the database holds no table %1.</source>
        <translation>la base de données ne contient pas de table %1.</translation>
    </message>
    <message>
        <source>the table has the columns (%1) instead of (%2).</source>
        <translation>la table a les colonnes (%1) au lieu de (%2).</translation>
    </message>
    <message>
        <source>the table has no column %1 for its index.</source>
        <translation>la table n’a pas de colonne %1 pour son index.</translation>
    </message>
    <message>
        <source>the filter %1 is not of the form Field=&apos;value&apos;.</source>
        <translation>le filtre %1 n’a pas la forme Champ=&apos;valeur&apos;.</translation>
    </message>
    <message>
        <source>the filter names the field %1, which the table lacks.</source>
        <translation>le filtre nomme le champ %1, que la table n’a pas.</translation>
    </message>
    <message>
        <source>the table cannot be queried (%1).</source>
        <translation>la table ne peut pas être interrogée (%1).</translation>
    </message>
    <message>
        <source>reading the table failed (%1).</source>
        <translation>la lecture de la table a échoué (%1).</translation>
    </message>
    <message>
        <source>the table is not open.</source>
        <translation>la table n’est pas ouverte.</translation>
    </message>
    <message>
        <source>the table has no field at position %1.</source>
        <translation>la table n’a pas de champ à la position %1.</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, not an integer.</source>
        <translation>le champ %1 contient «&#xa0;%2&#xa0;», pas un nombre entier.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Help file not found: %1</source>
        <translation>Fichier d’aide introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help topic not found: %1</source>
        <translation>Rubrique d’aide introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>THighCaliFrm</name>
    <message>
        <source>Start with the VAV box that requires the maximum fan discharge pressure to satisfy the minimum pressure at the inlet to that box.<byte value="xd"/>
<byte value="xd"/>
Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Commencez par la boîte VAV qui demande la plus forte pression de refoulement du ventilateur pour avoir la pression minimale à son entrée.

Réglez le thermostat de cette boîte VAV sur sa consigne de température minimale, pour que la boîte fournisse le débit maximal à ses diffuseurs en aval.</translation>
    </message>
    <message>
        <source>Next, each diffuser balancing damper would be opened fully.</source>
        <translation>Ensuite, on ouvre entièrement le registre d’équilibrage de chaque diffuseur.</translation>
    </message>
    <message>
        <source>Measure the flow through each diffuser to arrive at a total air volume downstream of the VAV box.</source>
        <translation>Mesurez le débit de chaque diffuseur pour obtenir le débit total en aval de la boîte VAV.</translation>
    </message>
    <message>
        <source>Adjust the maximum flow dial of the VAV box up or down, depending on the result.</source>
        <translation>Selon le résultat, augmentez ou diminuez le réglage du débit maximal (MAX) de la boîte VAV.</translation>
    </message>
    <message>
        <source>Check the total flow again and repeat this procedure until the maximum flow rate is within 10% of the total design flow rate.</source>
        <translation>Contrôlez de nouveau le débit total et recommencez jusqu’à ce que le débit maximal soit à 10&#xa0;% près du débit nominal total.</translation>
    </message>
    <message>
        <source>Close one of the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Fermez l’un des registres d’équilibrage jusqu’à ce que son diffuseur souffle le débit nominal à 10&#xa0;% près.</translation>
    </message>
    <message>
        <source>Establish the volume of air now leaving the other diffuser...</source>
        <translation>Déterminez le débit d’air qui sort maintenant de l’autre diffuseur…</translation>
    </message>
    <message>
        <source>... And close its balancing damper until it delivers within 10% of the design air volume flow rate.</source>
        <translation>… et fermez son registre d’équilibrage jusqu’à ce qu’il souffle le débit nominal à 10&#xa0;% près.</translation>
    </message>
    <message>
        <source>Once the second damper has been adjusted, it is necessary to go back to the first to ensure that, having adjusted the second, its flow rate is still within 10% of design air volume flow rate.</source>
        <translation>Une fois le second registre réglé, il faut revenir au premier pour vérifier que son débit reste à 10&#xa0;% près du débit nominal.</translation>
    </message>
    <message>
        <source>If the flow rate is not correct, the damper must be readjusted.</source>
        <translation>Si le débit n’est pas correct, il faut régler de nouveau le registre.</translation>
    </message>
    <message>
        <source>This procedure could be repeated several times, until both are correct.</source>
        <translation>Il peut falloir recommencer plusieurs fois, jusqu’à ce que les deux soient corrects.</translation>
    </message>
    <message>
        <source>Adjust the thermostat to the maximum temperature set point so that the VAV box delivers its minimum flow rate.</source>
        <translation>Réglez le thermostat sur sa consigne de température maximale pour que la boîte VAV fournisse son débit minimal.</translation>
    </message>
    <message>
        <source>The total flow of the diffusers down stream of the VAV box is again checked.</source>
        <translation>On contrôle de nouveau le débit total des diffuseurs en aval de la boîte VAV.</translation>
    </message>
    <message>
        <source>Adjust the minimum flow Dial of the VAV box up or down, depending on the result.</source>
        <translation>Selon le résultat, augmentez ou diminuez le réglage du débit minimal (MIN) de la boîte VAV.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now repeat the procedure for each VAV box and it&apos;s associated diffusers.</source>
        <translation>On recommence jusqu’à ce que le débit minimal total soit à 10&#xa0;% près du débit nominal minimal.

Répétez maintenant la procédure pour chaque boîte VAV et ses diffuseurs.</translation>
    </message>
    <message>
        <source>Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.</source>
        <translation>Réglez le thermostat de la boîte VAV sur sa consigne de température minimale, pour que la boîte fournisse le débit maximal à ses diffuseurs en aval.</translation>
    </message>
    <message>
        <source>Next, fully open the diffuser balancing damper.</source>
        <translation>Ensuite, ouvrez entièrement le registre d’équilibrage du diffuseur.</translation>
    </message>
    <message>
        <source>Measure the flow through the diffuser.</source>
        <translation>Mesurez le débit du diffuseur.</translation>
    </message>
    <message>
        <source>Check the flow again and repeat this procedure until the maximum flow rate is within 10% of the design flow rate.</source>
        <translation>Contrôlez de nouveau le débit et recommencez jusqu’à ce que le débit maximal soit à 10&#xa0;% près du débit nominal.</translation>
    </message>
    <message>
        <source>Close the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.</source>
        <translation>Fermez le registre d’équilibrage jusqu’à ce que le diffuseur souffle le débit nominal à 10&#xa0;% près.</translation>
    </message>
    <message>
        <source>The flow of the diffuser down stream of the VAV box is again checked.</source>
        <translation>On contrôle de nouveau le débit du diffuseur en aval de la boîte VAV.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.<byte value="xd"/>
<byte value="xd"/>
Now move to the next VAV box.</source>
        <translation>On recommence jusqu’à ce que le débit minimal total soit à 10&#xa0;% près du débit nominal minimal.

Passez maintenant à la boîte VAV suivante.</translation>
    </message>
    <message>
        <source>This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.</source>
        <translation>On recommence jusqu’à ce que le débit minimal total soit à 10&#xa0;% près du débit nominal minimal.</translation>
    </message>
    <message>
        <source>As the balancing dampers have been set for the maximum airflow rate requirements, there is no further diffuser balancing required.</source>
        <translation>Les registres d’équilibrage ayant été réglés pour le débit maximal, les diffuseurs n’ont pas besoin d’autre équilibrage.</translation>
    </message>
    <message>
        <source>Click on the thermostat</source>
        <translation>Cliquez sur le thermostat</translation>
    </message>
    <message>
        <source>Click on both the highlighted dampers</source>
        <translation>Cliquez sur les deux registres en surbrillance</translation>
    </message>
    <message>
        <source>Click on both the highlighted diffusers</source>
        <translation>Cliquez sur les deux diffuseurs en surbrillance</translation>
    </message>
    <message>
        <source>Click on the red square labeled MAX</source>
        <extracomment>MAX and MIN are printed on the box&apos;s two dials in the picture; keep them as they are.</extracomment>
        <translation>Cliquez sur le carré rouge marqué MAX</translation>
    </message>
    <message>
        <source>Click on the highlighted damper</source>
        <translation>Cliquez sur le registre en surbrillance</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Cliquez sur le diffuseur en surbrillance</translation>
    </message>
    <message>
        <source>Click on the red square labeled MIN</source>
        <translation>Cliquez sur le carré rouge marqué MIN</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>High Pressure System Calibration</source>
        <extracomment>Window title.</extracomment>
        <translation>Équilibrage du système haute pression</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>Système &amp;basse pression</translation>
    </message>
    <message>
        <source>Low Pressure System Calibration procedure</source>
        <translation>Procédure d’équilibrage du système basse pression</translation>
    </message>
    <message>
        <source>Describes of the current step in the High Pressure Calibration Procedure</source>
        <translation>Décrit l’étape en cours de l’équilibrage du système haute pression</translation>
    </message>
</context>
<context>
    <name>TLessonPlayer</name>
    <message>
        <source>Stop Lesson</source>
        <translation>Arrêter la leçon</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1 : impossible d’ouvrir : %2</translation>
    </message>
    <message>
        <source>%1: is too large for a lesson</source>
        <translation>%1 : trop volumineux pour une leçon</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1 : lecture impossible : %2</translation>
    </message>
    <message>
        <source>This lesson cannot be played; nothing was changed.

%1</source>
        <translation>Cette leçon ne peut pas être jouée ; rien n’a été modifié.

%1</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson)</source>
        <translation>Leçons (*.cvlesson)</translation>
    </message>
    <message>
        <source>Recording a lesson: every input from the fresh start is written down. Stop Lesson saves it.</source>
        <translation>Enregistrement d’une leçon : chaque saisie depuis le nouveau départ est notée. « Arrêter la leçon » l’enregistre.</translation>
    </message>
    <message>
        <source>Recording, tick %1</source>
        <translation>Enregistrement, cycle %1</translation>
    </message>
    <message>
        <source>end, tick %1</source>
        <translation>fin, cycle %1</translation>
    </message>
    <message>
        <source>paused, tick %1 of %2</source>
        <translation>en pause, cycle %1 sur %2</translation>
    </message>
    <message>
        <source>tick %1 of %2</source>
        <translation>cycle %1 sur %2</translation>
    </message>
    <message>
        <source>The lesson was not saved to %1: %2</source>
        <translation>La leçon n’a pas été enregistrée dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>TLowCaliFrm</name>
    <message>
        <source>Click in the red square</source>
        <translation>Cliquez dans le carré rouge</translation>
    </message>
    <message>
        <source>The first task is to fully open the damper on the &quot;index&quot; branch duct (This is usually the branch duct that is furthest from the AHU, or the one that is most likely to be starved if the fan does not supply sufficient air).</source>
        <translation>Il faut d’abord ouvrir entièrement le registre de l’antenne la plus défavorisée (en général l’antenne la plus éloignée de la CTA, ou celle qui manquerait d’air la première si le ventilateur ne soufflait pas assez).</translation>
    </message>
    <message>
        <source>Click on each of the highlighted diffusers</source>
        <translation>Cliquez sur chacun des diffuseurs en surbrillance</translation>
    </message>
    <message>
        <source>Next, fully open all the diffusers on the branch duct.</source>
        <translation>Ensuite, ouvrez entièrement tous les diffuseurs de l’antenne.</translation>
    </message>
    <message>
        <source>Now adjust the static pressure in the main duct to the point where the diffuser requiring the highest pressure to satisfy its design volume meets the design airflow requirement.</source>
        <translation>Réglez maintenant la pression statique de la gaine principale jusqu’à ce que le diffuseur qui demande la plus forte pression atteigne son débit nominal.</translation>
    </message>
    <message>
        <source>Without changing anything in the branch duct, adjust the branch duct static pressure controller so that the pressure in that branch will be controlled at the level which exists when these measurements are made.</source>
        <translation>Sans rien changer dans l’antenne, réglez son régulateur de pression statique pour qu’il y maintienne la pression mesurée à ce moment-là.</translation>
    </message>
    <message>
        <source>With the main duct static pressure now set, each of the branch duct static pressure controllers may be adjusted according to the following procedure.<byte value="xd"/>
<byte value="xd"/>
Choose a branch to ballance. Fully open the damper on the branch being ballanced.</source>
        <translation>La pression statique de la gaine principale étant réglée, on règle les régulateurs de pression statique des autres antennes selon la procédure suivante.

Choisissez une antenne à équilibrer et ouvrez entièrement son registre.</translation>
    </message>
    <message>
        <source>Now, fully open all the diffusers on the branch duct.</source>
        <translation>Ouvrez maintenant entièrement tous les diffuseurs de l’antenne.</translation>
    </message>
    <message>
        <source>Click on the highlighted diffuser</source>
        <translation>Cliquez sur le diffuseur en surbrillance</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser requiring the highest pressure to satisfy its design volume using a correctly sized balancing hood.</source>
        <translation>Mesurez le débit d’air soufflé du diffuseur qui demande la plus forte pression, avec un cône de mesure de taille adaptée.</translation>
    </message>
    <message>
        <source>If there is not sufficient pressure, the static pressure in the main duct will have to be adjusted upwards.</source>
        <translation>Si la pression ne suffit pas, il faudra augmenter la pression statique de la gaine principale.</translation>
    </message>
    <message>
        <source>Measure the supply air volume from the diffuser again.</source>
        <translation>Mesurez de nouveau le débit d’air soufflé du diffuseur.</translation>
    </message>
    <message>
        <source>Adjust the static pressure in the duct until the desired air volume from this diffuser has been achieved.</source>
        <translation>Ajustez la pression statique de la gaine jusqu’à ce que ce diffuseur souffle le débit voulu.</translation>
    </message>
    <message>
        <source>Once this diffuser is satisfied, it is safe to assume that all diffusers further upstream will deliver no less than the design air quantity. <byte value="xd"/>
A few random spot checks should confirm this.</source>
        <translation>Une fois ce diffuseur satisfait, on peut admettre que tous les diffuseurs situés en amont soufflent au moins leur débit nominal.
Quelques contrôles ponctuels devraient le confirmer.</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The red line under the last step, which has nothing left to click.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>In operation the system becomes self-balancing as each diffuser adjusts to the required room load.</source>
        <translation>En service, le système s’équilibre de lui-même, car chaque diffuseur s’adapte à la charge de son local.</translation>
    </message>
    <message>
        <source>Low  Pressure System Calibration</source>
        <extracomment>Window title; the English has two blanks after &quot;Low&quot;.</extracomment>
        <translation>Équilibrage du système basse pression</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <extracomment>Switches to the other walkthrough.</extracomment>
        <translation>Système &amp;haute pression</translation>
    </message>
    <message>
        <source>High Pressure System Calibration procedure</source>
        <translation>Procédure d’équilibrage du système haute pression</translation>
    </message>
    <message>
        <source>Describes the current step of the Low Pressure Calibration procedure</source>
        <translation>Décrit l’étape en cours de l’équilibrage du système basse pression</translation>
    </message>
</context>
<context>
    <name>TLowPresFrm</name>
    <message>
        <source>Set required room temperature</source>
        <translation>Régler la consigne de température du local</translation>
    </message>
    <message>
        <source>Set the initial room temperature</source>
        <translation>Régler la température initiale du local</translation>
    </message>
    <message>
        <source>Set Load in room</source>
        <translation>Régler la charge du local</translation>
    </message>
    <message>
        <source>Toggle Load Type</source>
        <translation>Basculer entre charge chaude et charge froide</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Température de soufflage</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>( RPM )</source>
        <extracomment>The fan speed&apos;s unit under its caption: revolutions per minute.</extracomment>
        <translation>( tr/min )</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Puissance absorbée</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Pression du ventilateur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Impérial</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrique</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Vitesse d’animation</translation>
    </message>
    <message>
        <source>Temperature Setpoint</source>
        <translation>Consigne de température</translation>
    </message>
    <message>
        <source>Room</source>
        <extracomment>Row caption below the scene, first line of &quot;Room Temperature&quot;: the two lines read as one caption, split where the language splits it.</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>Row caption below the scene, second line of &quot;Room Temperature&quot;.</extracomment>
        <translation>du local</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>A room&apos;s heat load (the row of load readouts).</extracomment>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Control Disc</source>
        <extracomment>First line of the row caption &quot;Control Disc Opening&quot;; the high-pressure system writes &quot;VAV Box&quot; there.</extracomment>
        <translation>Disque de régulation</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>Second line of the row caption &quot;Control Disc Opening&quot; or &quot;VAV Box Opening&quot;.</extracomment>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>&amp;Startup Sequence</source>
        <translation>&amp;Séquence de démarrage</translation>
    </message>
    <message>
        <source>Start the Central Plant Heating</source>
        <translation>Démarrer le chauffage de la centrale</translation>
    </message>
    <message>
        <source>&amp;High Pressure System</source>
        <translation>Système &amp;haute pression</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;quilibrage</translation>
    </message>
    <message>
        <source>Low Pressure Calibration procedure</source>
        <translation>Procédure d’équilibrage du système basse pression</translation>
    </message>
    <message>
        <source>&amp;Trends</source>
        <translation>&amp;Tendances</translation>
    </message>
    <message>
        <source>Show the rooms and the plant over time</source>
        <translation>Afficher l’évolution des locaux et de la centrale</translation>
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
        <translation>Système basse pression</translation>
    </message>
    <message>
        <source>Error. Could not load arrows</source>
        <translation>Erreur&#xa0;: impossible de charger les flèches.</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Système basse pression</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Système haute pression</translation>
    </message>
    <message>
        <source>&amp;Low Pressure System</source>
        <translation>Système &amp;basse pression</translation>
    </message>
    <message>
        <source>VAV Box</source>
        <translation>Boîte VAV</translation>
    </message>
    <message>
        <source>Control ticks since the start; one tick is half a second of the building&apos;s time</source>
        <translation>Cycles de régulation depuis le départ ; un cycle vaut une demi-seconde du temps du bâtiment</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the simulation</source>
        <translation>Mettre la simulation en pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Run one control tick (while paused)</source>
        <translation>Exécuter un cycle de régulation (en pause)</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Every input, both systems and the Trends history back to a fresh start</source>
        <translation>Toutes les entrées, les deux systèmes et l’historique des Tendances reviennent à l’état du démarrage du programme</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The simulation stands still: Resume lets it run, Step runs one tick</source>
        <translation>La simulation est à l’arrêt : Reprendre la relance, Avancer exécute un cycle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Lesson…</source>
        <translation>&amp;Ouvrir une leçon…</translation>
    </message>
    <message>
        <source>&amp;Record Lesson…</source>
        <translation>&amp;Enregistrer une leçon…</translation>
    </message>
    <message>
        <source>&amp;Stop Lesson</source>
        <translation>&amp;Arrêter la leçon</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>&amp;Avancer d’un cycle</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>Ré&amp;initialiser</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>&amp;Comparer les systèmes</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Corvane-Air Calorift</source>
        <translation>À &amp;propos de Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>About Corvane-Air Calorift</source>
        <translation>À propos de Corvane-Air Calorift</translation>
    </message>
    <message>
        <source>Corvane-Air Calorift, version %1 (%2)</source>
        <translation>Corvane-Air Calorift, version %1 (%2)</translation>
    </message>
    <message>
        <source>A simulator that teaches how a variable-air-volume system with self-balancing control-disc diffusers behaves.</source>
        <translation>Un simulateur qui montre comment se comporte un système VAV (volume d’air variable) à diffuseurs à disque de régulation autoéquilibrés.</translation>
    </message>
    <message>
        <source>Licence: %1 (%2).</source>
        <translation>Licence : %1 (%2).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Let the simulation run again</source>
        <translation>Relancer la simulation</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avancer d’un cycle</translation>
    </message>
    <message>
        <source>Elapsed ticks</source>
        <translation>Cycles écoulés</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
</context>
<context>
    <name>TMainWindowAccess</name>
    <message>
        <source>Ctrl+%1 opens the close-up of its diffuser.</source>
        <translation>Ctrl+%1 ouvre la vue rapprochée de son diffuseur.</translation>
    </message>
    <message>
        <source>Temperature %1 %2.</source>
        <translation>Température %1 %2.</translation>
    </message>
    <message>
        <source>Setpoint %1 %2.</source>
        <translation>Consigne %1 %2.</translation>
    </message>
    <message>
        <source>Load %1 %.</source>
        <translation>Charge %1 %.</translation>
    </message>
    <message>
        <source>Cold load %1 %.</source>
        <translation>Charge froide %1 %.</translation>
    </message>
    <message>
        <source>Hot load %1 %.</source>
        <translation>Charge chaude %1 %.</translation>
    </message>
    <message>
        <source>VAV box %1 % open.</source>
        <translation>Boîte VAV ouverte à %1 %.</translation>
    </message>
    <message>
        <source>Control disc %1 % open.</source>
        <translation>Disque de régulation ouvert à %1 %.</translation>
    </message>
    <message>
        <source>Heating.</source>
        <translation>En chauffage.</translation>
    </message>
    <message>
        <source>Not heating.</source>
        <translation>Pas en chauffage.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>The four rooms under the supply duct. Each room tells its temperature, setpoint, load, opening and whether it is heating.</source>
        <translation>Les quatre locaux sous la gaine de soufflage. Chaque local indique sa température, sa consigne, sa charge, son ouverture et s’il est en chauffage.</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Vitesse d’animation</translation>
    </message>
    <message>
        <source>Corvane Air logo</source>
        <translation>Logo de Corvane Air</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Température de soufflage</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Speed of the supply fan, in revolutions per minute.</source>
        <translation>Vitesse du ventilateur de soufflage, en tours par minute.</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Puissance absorbée</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Pression du ventilateur</translation>
    </message>
    <message>
        <source>%1: Temperature</source>
        <translation>%1 : température</translation>
    </message>
    <message>
        <source>%1: Starting Temperature</source>
        <translation>%1 : température initiale</translation>
    </message>
    <message>
        <source>%1: Temperature Setpoint</source>
        <translation>%1 : consigne de température</translation>
    </message>
    <message>
        <source>%1: Load</source>
        <translation>%1 : charge</translation>
    </message>
    <message>
        <source>%1: Load Type</source>
        <translation>%1 : type de charge</translation>
    </message>
    <message>
        <source>%1: Heat Rate</source>
        <translation>%1 : puissance de chauffage</translation>
    </message>
    <message>
        <source>Load in the room, in percent of the full load. The Up and Down arrow keys change it; the load type button beside it makes it hot or cold.</source>
        <translation>Charge du local, en pourcentage de la pleine charge. Les flèches haut et bas la modifient ; le bouton de type de charge à côté la rend chaude ou froide.</translation>
    </message>
    <message>
        <source>Heat load in the room, in percent of the full load. The Up and Down arrow keys change it.</source>
        <translation>Charge chaude du local, en pourcentage de la pleine charge. Les flèches haut et bas la modifient.</translation>
    </message>
    <message>
        <source>Temperature of the supply air, in %1.</source>
        <translation>Température de l’air soufflé, en %1.</translation>
    </message>
    <message>
        <source>Power the plant draws for the fan and the heating, in %1.</source>
        <translation>Puissance absorbée par la centrale pour le ventilateur et le chauffage, en %1.</translation>
    </message>
    <message>
        <source>Pressure the fan delivers into the supply duct, in %1.</source>
        <translation>Pression que le ventilateur fournit à la gaine de soufflage, en %1.</translation>
    </message>
    <message>
        <source>Air temperature in the room, in %1, red while the room is heating. The Up and Down arrow keys set it as the room&apos;s starting temperature.</source>
        <translation>Température de l’air du local, en %1, en rouge tant que le local est en chauffage. Les flèches haut et bas la fixent comme température initiale du local.</translation>
    </message>
    <message>
        <source>The temperature the room&apos;s controller aims at, in %1. The Up and Down arrow keys change it by one degree Celsius.</source>
        <translation>La température visée par le régulateur du local, en %1. Les flèches haut et bas la modifient d’un degré Celsius.</translation>
    </message>
    <message>
        <source>%1: VAV Box Opening</source>
        <translation>%1 : ouverture de la boîte VAV</translation>
    </message>
    <message>
        <source>%1: Control Disc Opening</source>
        <translation>%1 : ouverture du disque de régulation</translation>
    </message>
    <message>
        <source>How far the VAV box serving the room is open, in percent.</source>
        <translation>Ouverture de la boîte VAV qui dessert le local, en pourcentage.</translation>
    </message>
    <message>
        <source>How far the control disc of the room&apos;s diffuser is open, in percent.</source>
        <translation>Ouverture du disque de régulation du diffuseur du local, en pourcentage.</translation>
    </message>
    <message>
        <source>A cold load; press for a hot one.</source>
        <translation>Une charge froide ; appuyez pour une charge chaude.</translation>
    </message>
    <message>
        <source>A hot load; press for a cold one.</source>
        <translation>Une charge chaude ; appuyez pour une charge froide.</translation>
    </message>
</context>
<context>
    <name>TMovieFrm</name>
    <message>
        <source>Skip Intro &gt;&gt;</source>
        <translation>Passer &gt;&gt;</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Passer l’intro</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Click to start</source>
        <translation>Cliquez pour démarrer</translation>
    </message>
    <message>
        <source>Closes the intro and shows the simulator.</source>
        <translation>Ferme l’intro et affiche le simulateur.</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>TOpenLessonDialog</name>
    <message>
        <source>Open Lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>Lessons for the class, each from a fresh start:</source>
        <translation>Leçons pour la classe, chacune depuis un nouveau départ :</translation>
    </message>
    <message>
        <source>Other &amp;File…</source>
        <translation>Autre &amp;fichier…</translation>
    </message>
    <message>
        <source>Lessons (*.cvlesson);;All files (*)</source>
        <translation>Leçons (*.cvlesson);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TTrendRecorder</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été donné.</translation>
    </message>
</context>
<context>
    <name>TTrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <source>Room Temperatures  (dashed: setpoint)</source>
        <translation>Températures des locaux  (en tirets&#xa0;: consigne)</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Fan Pressure</source>
        <translation>Pression du ventilateur</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Puissance absorbée</translation>
    </message>
    <message>
        <source>Supply Temperature</source>
        <translation>Température de soufflage</translation>
    </message>
    <message>
        <source>Heat on</source>
        <extracomment>The strip that shows when each room heats.</extracomment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Seconds since start</source>
        <translation>Secondes depuis le démarrage</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>Unit of the fan speed: revolutions per minute.</extracomment>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>%1 setpoint</source>
        <translation>Consigne %1</translation>
    </message>
    <message>
        <source>%1 heating</source>
        <translation>%1 en chauffage</translation>
    </message>
    <message>
        <source>Both Systems on the Same Inputs</source>
        <translation>Les deux systèmes avec les mêmes entrées</translation>
    </message>
    <message>
        <source>Energy Consumption  (dashed: average over the span shown)</source>
        <translation>Puissance absorbée  (en tirets&#xa0;: moyenne sur la période affichée)</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>Moyenne %1</translation>
    </message>
    <message>
        <source>R&amp;ooms and Plant</source>
        <translation>&amp;Locaux et installation</translation>
    </message>
    <message>
        <source>&amp;Compare Systems</source>
        <translation>&amp;Comparer les systèmes</translation>
    </message>
    <message>
        <source>The rooms and the plant of the system the main window shows</source>
        <translation>Les locaux et l’installation du système affiché dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Energy and fan pressure of both systems, and the saving</source>
        <translation>Énergie et pression du ventilateur des deux systèmes, et l’économie</translation>
    </message>
    <message>
        <source>Time &amp;span:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <extracomment>Time span choice: the whole recording.</extracomment>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Hold the view; the recording goes on</source>
        <translation>Fige l’affichage&#xa0;; l’enregistrement continue</translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation>Enregistrer le &amp;graphique…</translation>
    </message>
    <message>
        <source>Save the view as a PNG picture or a PDF page for handouts</source>
        <translation>Enregistre la vue en image PNG ou en page PDF pour les supports de cours</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>Save the history of both systems as corvair-sim writes it</source>
        <translation>Enregistre l’historique des deux systèmes comme l’écrit corvair-sim</translation>
    </message>
    <message>
        <source>VAV Box Opening</source>
        <translation>Ouverture des boîtes VAV</translation>
    </message>
    <message>
        <source>Control Disc Opening</source>
        <translation>Ouverture des disques de régulation</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Température (%1)</translation>
    </message>
    <message>
        <source>Average energy: nothing recorded in the span shown yet.</source>
        <translation>Puissance moyenne&#xa0;: rien n’est encore enregistré sur la période affichée.</translation>
    </message>
    <message>
        <source>Average energy from %1 s to %2 s:   %3 %4,   %5 %6</source>
        <translation>Puissance moyenne de %1 s à %2 s&#xa0;:   %3 %4,   %5 %6</translation>
    </message>
    <message>
        <source>No saving to show: the high-pressure system used no energy.</source>
        <translation>Aucune économie à montrer&#xa0;: le système haute pression n’a pas consommé d’énergie.</translation>
    </message>
    <message>
        <source>The low-pressure system saves %1 % of the energy.</source>
        <translation>Le système basse pression économise %1&#xa0;% de l’énergie.</translation>
    </message>
    <message>
        <source>The low-pressure system uses %1 % more energy.</source>
        <translation>Le système basse pression consomme %1&#xa0;% d’énergie en plus.</translation>
    </message>
    <message>
        <source>The trends could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>Impossible d’enregistrer les tendances dans «&#xa0;%1&#xa0;»&#xa0;: %2 Aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Trends: Compare Systems</source>
        <translation>Tendances&#xa0;: comparer les systèmes</translation>
    </message>
    <message>
        <source>Trends: %1</source>
        <translation>Tendances&#xa0;: %1</translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2 No file was written.</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>Impossible d’enregistrer le graphique dans «&#xa0;%1&#xa0;»&#xa0;: %2 Aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Low Pressure System</source>
        <translation>Système basse pression</translation>
    </message>
    <message>
        <source>High Pressure System</source>
        <translation>Système haute pression</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Rooms and plant chart</source>
        <translation>Graphique des locaux et de la centrale</translation>
    </message>
    <message>
        <source>Room temperatures and setpoints, heating, openings, fan speed, fan pressure, energy consumption and supply temperature over time. Export CSV saves the numbers.</source>
        <translation>Températures et consignes des locaux, chauffage, ouvertures, vitesse et pression du ventilateur, puissance absorbée et température de soufflage au fil du temps. Exporter en CSV enregistre les valeurs.</translation>
    </message>
    <message>
        <source>Systems comparison chart</source>
        <translation>Graphique de comparaison des systèmes</translation>
    </message>
    <message>
        <source>Energy consumption and fan pressure of both systems over time, with the saving.</source>
        <translation>Puissance absorbée et pression du ventilateur des deux systèmes au fil du temps, avec l’économie.</translation>
    </message>
</context>
<context>
    <name>TVSDFrm</name>
    <message>
        <source>Room</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Set the Manual Mode</source>
        <translation>Active le mode manuel</translation>
    </message>
    <message>
        <source>Disc Opening (%)</source>
        <translation>Ouverture (%)</translation>
    </message>
    <message>
        <source>Change the Disc Opening Up or Down</source>
        <translation>Ouvre ou ferme le disque de régulation</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Animate Mode</source>
        <translation>Mode animation</translation>
    </message>
    <message>
        <source>Set the Animate Mode</source>
        <translation>Active le mode animation</translation>
    </message>
    <message>
        <source>Heat Mode</source>
        <translation>Mode chauffage</translation>
    </message>
    <message>
        <source>Set the Heat Mode</source>
        <translation>Active le mode chauffage</translation>
    </message>
    <message>
        <source>Diffuser picture</source>
        <translation>Image du diffuseur</translation>
    </message>
    <message>
        <source>The diffuser with its control disc at the opening shown below, or blowing warm air in heat mode.</source>
        <translation>Le diffuseur avec son disque de régulation à l’ouverture indiquée plus bas, ou soufflant de l’air chaud en mode chauffage.</translation>
    </message>
    <message>
        <source>Disc Opening</source>
        <translation>Ouverture du disque</translation>
    </message>
    <message>
        <source>How far the control disc is open, in percent, from 30 to 100 in steps of 10. The Up and Down arrow keys change it in manual mode.</source>
        <translation>Ouverture du disque de régulation, en pourcentage, de 30 à 100 par pas de 10. Les flèches haut et bas la modifient en mode manuel.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The program could not start: %1</source>
        <translation>Le programme n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
</context>
</TS>
