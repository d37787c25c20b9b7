<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivityFrm</name>
    <message>
        <source>Activity Page for Pupils</source>
        <translation>Übungsseite für Schüler</translation>
    </message>
    <message>
        <source>Where the pupils plot the picture in a browser, each point checked as they go. The page works offline from any folder or USB stick.</source>
        <translation>Hier tragen die Schülerinnen und Schüler das Bild im Browser ein, jeder Punkt wird sofort geprüft. Die Seite funktioniert ohne Netz aus jedem Ordner und von jedem USB-Stick.</translation>
    </message>
    <message>
        <source>Save Page...</source>
        <translation>Seite speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Schreibweise:</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Click or tap the grid where the point belongs, type it in the boxes, or move the cursor with the arrow keys and press Enter.</source>
        <translation>Klicke oder tippe auf das Gitter, wo der Punkt hingehört, gib ihn in die Felder ein, oder bewege den Cursor mit den Pfeiltasten und drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Line %1, point %2 of %3: plot %4</source>
        <translation>Linie %1, Punkt %2 von %3: trage %4 ein</translation>
    </message>
    <message>
        <source>STOP — lift your pencil</source>
        <translation>STOPP – Stift absetzen</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Line %1 is finished. Press STOP (or the S key) to lift your pencil and start the next line.</source>
        <translation>Linie %1 ist fertig. Drücke STOPP (oder die Taste S), um den Stift abzusetzen und die nächste Linie zu beginnen.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>x is right</source>
        <translation>x stimmt</translation>
    </message>
    <message>
        <source>x is too big</source>
        <translation>x ist zu groß</translation>
    </message>
    <message>
        <source>x is too small</source>
        <translation>x ist zu klein</translation>
    </message>
    <message>
        <source>y is right</source>
        <translation>y stimmt</translation>
    </message>
    <message>
        <source>y is too big</source>
        <translation>y ist zu groß</translation>
    </message>
    <message>
        <source>y is too small</source>
        <translation>y ist zu klein</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>The ring shows the place: plot the point there.</source>
        <translation>Der Ring zeigt die Stelle: Trage den Punkt dort ein.</translation>
    </message>
    <message>
        <source>That place is outside the grid.</source>
        <translation>Diese Stelle liegt außerhalb des Gitters.</translation>
    </message>
    <message>
        <source>Type a number for x and one for y.</source>
        <translation>Gib eine Zahl für x und eine für y ein.</translation>
    </message>
    <message>
        <source>Type the point</source>
        <translation>Punkt eingeben</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Cursor bei %1</translation>
    </message>
    <message>
        <source>Grid, x from %1 to %2, y from %3 to %4. Arrow keys move the cursor, Enter plots the point, S is STOP.</source>
        <translation>Gitter, x von %1 bis %2, y von %3 bis %4. Die Pfeiltasten bewegen den Cursor, die Eingabetaste trägt den Punkt ein, S ist STOPP.</translation>
    </message>
    <message>
        <source>The points to plot</source>
        <translation>Die Punkte zum Eintragen</translation>
    </message>
    <message>
        <source>Larger squares</source>
        <translation>Größere Kästchen</translation>
    </message>
    <message>
        <source>Whole grid</source>
        <translation>Ganzes Gitter</translation>
    </message>
    <message>
        <source>The picture is finished. Well done!</source>
        <translation>Das Bild ist fertig. Gut gemacht!</translation>
    </message>
    <message>
        <source>The picture is finished. Well done, %1!</source>
        <translation>Das Bild ist fertig. Gut gemacht, %1!</translation>
    </message>
    <message>
        <source>Right at the first try: %1 of %2 points</source>
        <translation>Beim ersten Versuch richtig: %1 von %2 Punkten</translation>
    </message>
    <message>
        <source>Time taken: %1 min %2 s</source>
        <translation>Benötigte Zeit: %1 min %2 s</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the activity page&apos;s texts (en, de, fr).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>the picture has no points</source>
        <translation>das Bild hat keine Punkte</translation>
    </message>
    <message>
        <source>the page&apos;s template is missing from the program</source>
        <translation>die Vorlage der Seite fehlt im Programm</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Worksheet: after every N points a line on the pupils&apos; pages with the point they should have reached; 0 for none (the default).</source>
        <translation>Arbeitsblatt: nach jeweils N Punkten eine Zeile auf den Seiten der Schüler mit dem Punkt, an dem sie jetzt sein sollten; 0 für keine (Voreinstellung).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <source>Replaces files that are there already.</source>
        <translation>Ersetzt bereits vorhandene Dateien.</translation>
    </message>
    <message>
        <source>The plotting instruction of each document as a text file, as Export, Send Coordinates to a Text File writes it.</source>
        <translation>Die Zeichenanleitung jedes Dokuments als Textdatei, wie Exportieren, Koordinaten in eine Textdatei sie schreibt.</translation>
    </message>
    <message>
        <source>The PDF worksheet of each document.</source>
        <translation>Das PDF-Arbeitsblatt jedes Dokuments.</translation>
    </message>
    <message>
        <source>Each document&apos;s picture as PNG or SVG, chosen by OUT&apos;s ending (.png, .svg) or --format for a folder.</source>
        <translation>Das Bild jedes Dokuments als PNG oder SVG, gewählt nach der Endung von OUT (.png, .svg) oder mit --format für einen Ordner.</translation>
    </message>
    <message>
        <source>A coordinate document of dots traced from each picture: the last argument is OUT, the ones before it the pictures.</source>
        <translation>Ein Koordinatendokument mit Punkten, die aus jedem Bild nachgezeichnet werden: das letzte Argument ist OUT, die davor sind die Bilder.</translation>
    </message>
    <message>
        <source>Worksheet: the heading of the pupils&apos; pages (default: Mystery picture).</source>
        <translation>Arbeitsblatt: die Überschrift der Schülerseiten (Vorgabe: Rätselbild).</translation>
    </message>
    <message>
        <source>Worksheet: a4, letter, or locale (the paper of the language settings; the default).</source>
        <translation>Arbeitsblatt: a4, letter oder locale (das Papier der Spracheinstellungen; die Vorgabe).</translation>
    </message>
    <message>
        <source>Worksheet: fit (the grid fitted to the picture; the default) or axis (the whole axis range).</source>
        <translation>Arbeitsblatt: fit (das Gitter an das Bild angepasst; die Vorgabe) oder axis (der ganze Achsenbereich).</translation>
    </message>
    <message>
        <source>Worksheet: the pages, any of worksheet,key,puzzle,puzzle-key (default: all four).</source>
        <translation>Arbeitsblatt: die Seiten, beliebige von worksheet,key,puzzle,puzzle-key (Vorgabe: alle vier).</translation>
    </message>
    <message>
        <source>Worksheet: a tick box after every point.</source>
        <translation>Arbeitsblatt: ein Kästchen zum Abhaken hinter jedem Punkt.</translation>
    </message>
    <message>
        <source>Image: PNG pixels per pixel of the grid surface (default 1).</source>
        <translation>Bild: PNG-Pixel je Pixel der Gitterfläche (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Image: the PNG&apos;s width in pixels.</source>
        <translation>Bild: die Breite des PNG in Pixeln.</translation>
    </message>
    <message>
        <source>Image: without the grid lines and axes.</source>
        <translation>Bild: ohne Gitterlinien und Achsen.</translation>
    </message>
    <message>
        <source>Image: without the axes&apos; numbers.</source>
        <translation>Bild: ohne die Zahlen an den Achsen.</translation>
    </message>
    <message>
        <source>Image: without the background picture kept beside the document.</source>
        <translation>Bild: ohne das neben dem Dokument aufbewahrte Hintergrundbild.</translation>
    </message>
    <message>
        <source>Image: no background colour behind the drawing.</source>
        <translation>Bild: keine Hintergrundfarbe hinter der Zeichnung.</translation>
    </message>
    <message>
        <source>Image: png (the default) or svg, for an OUT folder.</source>
        <translation>Bild: png (die Vorgabe) oder svg, für einen OUT-Ordner.</translation>
    </message>
    <message>
        <source>Dots: line (Line Draw; the default), edge (Edge Draw) or copy (Exact Copy, traced along its edges), with the picture manipulator&apos;s first settings.</source>
        <translation>Punkte: line (Linien; die Vorgabe), edge (Kanten) oder copy (Genaue Kopie, an ihren Kanten nachgezeichnet), mit den ersten Einstellungen des Bildbearbeiters.</translation>
    </message>
    <message>
        <source>Dots: outline (the outlines of the shapes; the default) or centre (the centre lines of thin strokes).</source>
        <translation>Punkte: outline (die Umrisse der Formen; die Vorgabe) oder centre (die Mittellinien dünner Striche).</translation>
    </message>
    <message>
        <source>Dots: the axis range as whole numbers, minimums -100 to 0, maximums 0 to 100 (default -50,50,-50,50).</source>
        <translation>Punkte: der Achsenbereich in ganzen Zahlen, Minima -100 bis 0, Maxima 0 bis 100 (Vorgabe -50,50,-50,50).</translation>
    </message>
    <message>
        <source>Dots: 0 one decimal place, 1 nearest half, 2 nearest whole number (the default).</source>
        <translation>Punkte: 0 auf 0,1 runden, 1 auf 0,5 runden, 2 auf ganze Zahlen runden (die Vorgabe).</translation>
    </message>
    <message>
        <source>Dots and image: the grid surface&apos;s size in pixels (default: the main window&apos;s first, %1x%2).</source>
        <translation>Punkte und Bild: die Größe der Gitterfläche in Pixeln (Vorgabe: die erste des Hauptfensters, %1x%2).</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>no command: give one of </source>
        <translation>kein Befehl: geben Sie einen an von </translation>
    </message>
    <message>
        <source>one command at a time: </source>
        <translation>ein Befehl auf einmal: </translation>
    </message>
    <message>
        <source> is given more than once</source>
        <translation> ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 gehört zu %2</translation>
    </message>
    <message>
        <source>--grid-size goes with --export-image or --dots</source>
        <translation>--grid-size gehört zu --export-image oder --dots</translation>
    </message>
    <message>
        <source>--title takes at most %1 characters</source>
        <translation>--title nimmt höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>--paper is a4, letter or locale, not &apos;%1&apos;</source>
        <translation>--paper ist a4, letter oder locale, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--grid is fit or axis, not &apos;%1&apos;</source>
        <translation>--grid ist fit oder axis, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pages is a list of worksheet, key, puzzle and puzzle-key, not &apos;%1&apos;</source>
        <translation>--pages ist eine Liste aus worksheet, key, puzzle und puzzle-key, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--grid-size is a width and a height, such as 800x600, not &apos;%1&apos;</source>
        <translation>--grid-size ist eine Breite und eine Höhe, etwa 800x600, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>give --scale or --width, not both</source>
        <translation>geben Sie --scale oder --width an, nicht beides</translation>
    </message>
    <message>
        <source>--scale wants a number above 0 and at most 64, not &apos;%1&apos;</source>
        <translation>--scale erwartet eine Zahl über 0 und höchstens 64, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--format is png or svg, not &apos;%1&apos;</source>
        <translation>--format ist png oder svg, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--prepare is line, edge or copy, not &apos;%1&apos;</source>
        <translation>--prepare ist line, edge oder copy, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--trace is outline or centre, not &apos;%1&apos;</source>
        <translation>--trace ist outline oder centre, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--axis is four whole numbers XMIN,XMAX,YMIN,YMAX, not &apos;%1&apos;</source>
        <translation>--axis sind vier ganze Zahlen XMIN,XMAX,YMIN,YMAX, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--axis needs each maximum above its minimum</source>
        <translation>--axis braucht jedes Maximum über seinem Minimum</translation>
    </message>
    <message>
        <source>--dots wants one picture or more, then OUT</source>
        <translation>--dots erwartet ein Bild oder mehrere, dann OUT</translation>
    </message>
    <message>
        <source>no coordinate file to export</source>
        <translation>keine Koordinatendatei zum Exportieren</translation>
    </message>
    <message>
        <source>OUT is empty</source>
        <translation>OUT ist leer</translation>
    </message>
    <message>
        <source>standard output (OUT &quot;-&quot;) takes one file, not %1</source>
        <translation>die Standardausgabe (OUT &quot;-&quot;) nimmt eine Datei, nicht %1</translation>
    </message>
    <message>
        <source>--export-image writes OUT.png or OUT.svg, or into a folder OUT/</source>
        <translation>--export-image schreibt OUT.png oder OUT.svg, oder in einen Ordner OUT/</translation>
    </message>
    <message>
        <source>--format %1 does not go with %2</source>
        <translation>--format %1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>an SVG drawing has the grid&apos;s size: --scale and --width are for PNG</source>
        <translation>eine SVG-Zeichnung hat die Größe des Gitters: --scale und --width sind für PNG</translation>
    </message>
    <message>
        <source>the name of OUT is not text in this system&apos;s encoding: %1</source>
        <translation>der Name von OUT ist kein Text in der Kodierung dieses Systems: %1</translation>
    </message>
    <message>
        <source>another file given is written to %1 as well; this one was not</source>
        <translation>eine andere angegebene Datei wird ebenfalls nach %1 geschrieben; diese wurde es nicht</translation>
    </message>
    <message>
        <source>would be written over by its own output</source>
        <translation>würde von der eigenen Ausgabe überschrieben</translation>
    </message>
    <message>
        <source>%1 is there already (--force replaces it)</source>
        <translation>%1 ist schon vorhanden (--force ersetzt es)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The documents, or the pictures then OUT.</source>
        <translation>Die Dokumente, oder die Bilder und dann OUT.</translation>
    </message>
    <message>
        <source>%1 (dotwise --help lists the options)</source>
        <translation>%1 (dotwise --help listet die Optionen)</translation>
    </message>
    <message>
        <source>cannot be read: there is no such file, or it is no file that can be read</source>
        <translation>ist nicht lesbar: Es gibt die Datei nicht, oder sie lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it goes on past the first %1 MiB and %2 entries that are read</source>
        <translation>es geht über die ersten %1 MiB und %2 Einträge hinaus, die gelesen werden</translation>
    </message>
    <message>
        <source>holds no lines: there is nothing to write</source>
        <translation>enthält keine Linien: Es gibt nichts zu schreiben</translation>
    </message>
    <message>
        <source>the background picture kept beside it (%1) is damaged or is no picture that Dotwise saved</source>
        <translation>das daneben aufbewahrte Hintergrundbild (%1) ist beschädigt oder kein von Dotwise gespeichertes Bild</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>could not be read as a picture: it is damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture</source>
        <translation>konnte nicht als Bild gelesen werden: Es ist beschädigt oder kein BMP-, JPEG-, GIF-, PNG-, WebP- oder TIFF-Bild</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The activity page of each document: one HTML file that pupils plot the picture on in a browser, each point checked.</source>
        <translation>Die Übungsseite jedes Dokuments: eine HTML-Datei, auf der die Schülerinnen und Schüler das Bild im Browser eintragen, jeden Punkt geprüft.</translation>
    </message>
    <message>
        <source>--export-text, --export-worksheet, --export-activity, --export-image or --dots</source>
        <translation>--export-text, --export-worksheet, --export-activity, --export-image oder --dots</translation>
    </message>
    <message>
        <source>--notation is en, de or fr, not &apos;%1&apos;</source>
        <translation>--notation ist en, de oder fr, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Worksheet: how the pupils&apos; pages write a point: en (2.5, 1.5), de (2,5 | 1,5) or fr (2,5 ; 1,5); the default is the language&apos;s.</source>
        <translation>Arbeitsblatt: wie die Seiten der Schüler einen Punkt schreiben: en (2.5, 1.5), de (2,5 | 1,5) oder fr (2,5 ; 1,5); vorgegeben ist die der Sprache.</translation>
    </message>
    <message>
        <source>Image: the lines in their colours and the filled ones coloured inside, as View, Show Line Colours draws them.</source>
        <translation>Bild: die Linien in ihren Farben und die ausgemalten innen ausgemalt, wie Ansicht, Linienfarben zeigen sie zeichnet.</translation>
    </message>
    <message>
        <source>is too large to be decoded: its pixels would take more than the %1 MB a picture may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG)</source>
        <translation>ist zu groß zum Dekodieren: seine Pixel bräuchten mehr als die %1 MB, die ein Bild belegen darf (%2 Megapixel, 8 Byte je Pixel bei einem 16-Bit-PNG)</translation>
    </message>
    <message>
        <source>1 entry of this coordinate file could not be read</source>
        <translation>1 Eintrag dieser Koordinatendatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 entries of this coordinate file could not be read</source>
        <translation>%1 Einträge dieser Koordinatendatei konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>it claims %1 lines past the 32767 a picture can have</source>
        <translation>es gibt %1 Linien über die 32767 hinaus an, die ein Bild haben kann</translation>
    </message>
    <message>
        <source>it claims %1 points past the 32767 a picture can have</source>
        <translation>es gibt %1 Punkte über die 32767 hinaus an, die ein Bild haben kann</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>Worksheet: page (one page: as drawn when that fits, else on a classroom grid that does; the default), drawn, or 10, 15, 20, 25 for a first-quadrant copy in 0 to that number.</source>
        <translation>Arbeitsblatt: page (eine Seite: wie gezeichnet, wenn das passt, sonst auf einem Schulraster, das passt; die Vorgabe), drawn oder 10, 15, 20, 25 für eine Kopie im ersten Quadranten von 0 bis zu dieser Zahl.</translation>
    </message>
    <message>
        <source>--level is page, drawn, 10, 15, 20 or 25, not &apos;%1&apos;</source>
        <translation>--level ist page, drawn, 10, 15, 20 oder 25, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Worksheet: after the rows, which lines to colour inside and how.</source>
        <translation>Arbeitsblatt: nach den Zeilen, welche Linien innen wie auszumalen sind.</translation>
    </message>
    <message>
        <source>Worksheet: the lines&apos; names on the pupils&apos; pages too.</source>
        <translation>Arbeitsblatt: die Namen der Linien auch auf den Schülerseiten.</translation>
    </message>
    <message>
        <source>Worksheet: on (the default) for the answer key&apos;s lines in their colours, off for black and white.</source>
        <translation>Arbeitsblatt: on (Standard) für die Linien des Lösungsblatts in ihren Farben, off für Schwarzweiß.</translation>
    </message>
    <message>
        <source>Worksheet: the colour words on the puzzle.</source>
        <translation>Arbeitsblatt: die Farbwörter auf dem Rätsel.</translation>
    </message>
    <message>
        <source>--key-in-colour is on or off, not &apos;%1&apos;</source>
        <translation>--key-in-colour ist on oder off, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Dots: the number of points in all at the most, 10 to 2000 (default 100 on a classroom grid, 150 on others).</source>
        <translation>Punkte: die Anzahl aller Punkte höchstens, 10 bis 2000 (Vorgabe 100 auf einem Klassenraster, sonst 150).</translation>
    </message>
    <message>
        <source>Dots: what is traced: subject (the subject&apos;s outline; the default), marked (the marked pixels of the picture prepared with --prepare) or edges (the edges of a photo).</source>
        <translation>Punkte: was nachgezogen wird: subject (der Umriss des Motivs; die Vorgabe), marked (die markierten Pixel des mit --prepare vorbereiteten Bildes) oder edges (die Kanten eines Fotos).</translation>
    </message>
    <message>
        <source>Dots: fit (the lines fitted into the axis, a unit from its edges; the default) or hand-over (where Use this Background Picture puts the picture).</source>
        <translation>Punkte: fit (die Linien in die Achsen eingepasst, eine Einheit von ihren Rändern; die Vorgabe) oder hand-over (wo Als Hintergrundbild verwenden das Bild hinlegt).</translation>
    </message>
    <message>
        <source>Dots: the rectangle a photo&apos;s subject lies in, in the picture&apos;s pixels as shown (default: the picture less 5% on each side).</source>
        <translation>Punkte: das Rechteck, in dem das Motiv eines Fotos liegt, in Pixeln des Bildes, wie es angezeigt wird (Vorgabe: das Bild ohne 5 % an jeder Seite).</translation>
    </message>
    <message>
        <source>--source is subject, marked or edges, not &apos;%1&apos;</source>
        <translation>--source ist subject, marked oder edges, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--prepare goes with --source marked or edges</source>
        <translation>--prepare gehört zu --source marked oder edges</translation>
    </message>
    <message>
        <source>--rect goes with --source subject</source>
        <translation>--rect gehört zu --source subject</translation>
    </message>
    <message>
        <source>--rect is four whole numbers X,Y,W,H, not &apos;%1&apos;</source>
        <translation>--rect sind vier ganze Zahlen X,Y,W,H, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--place is fit or hand-over, not &apos;%1&apos;</source>
        <translation>--place ist fit oder hand-over, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: dotwise [FILE.crd]              the window, with the document opened
       dotwise --export-text OUT DOC.crd...
       dotwise --export-worksheet OUT DOC.crd... [--title TEXT] [--paper PAPER] [--grid GRID]
                                       [--level LEVEL] [--pages LIST] [--ticks] [--checkpoints N]
                                       [--notation NOTATION]
                                       [--colouring] [--names-on-sheet] [--key-in-colour ON|OFF] [--puzzle-colours]
       dotwise --export-activity OUT DOC.crd... [--title TEXT] [--level LEVEL] [--notation NOTATION]
       dotwise --export-image OUT DOC.crd... [--scale N | --width PX] [--no-grid] [--no-numbers]
                                       [--no-picture] [--transparent] [--format FORMAT] [--grid-size WxH]
                                       [--colours]
       dotwise --dots PICTURE... OUT [--source WHAT] [--place HOW] [--rect X,Y,W,H] [--prepare HOW]
                                       [--points N] [--trace HOW]
                                       [--axis XMIN,XMAX,YMIN,YMAX] [--tolerance T] [--grid-size WxH]

Dotwise&apos;s exports, and dots from pictures, without the window. An OUT that ends in &quot;/&quot;, or a
folder that is there, is a folder: each input gives a file there with its name (DOC.crd gives
OUT/DOC.pdf); an OUT of &quot;-&quot; is standard output, for one input. Many files are made at once, on
all the processor&apos;s cores; a file that cannot be read is named and the others are still made.
Files that are there already are kept unless --force is given. Exit status: 0 when every file
was written, 1 when one or more were not, 2 for a command line not understood.

Examples:
  dotwise --export-worksheet sheets/ pictures/*.crd
  dotwise --export-worksheet owl.pdf owl.crd --level 20 --pages worksheet,key --paper a4
  dotwise --export-activity owl.html owl.crd --title &quot;Plot the owl&quot; --level 20
  dotwise --export-text owl.txt owl.crd
  dotwise --export-image owl.png owl.crd --width 2000
  dotwise --dots owl.png owl.crd --axis 0,20,0,20 --points 100

</source>
        <translation>Aufruf: dotwise [FILE.crd]             das Fenster, mit dem Dokument geöffnet
        dotwise --export-text OUT DOC.crd...
        dotwise --export-worksheet OUT DOC.crd... [--title TEXT] [--paper PAPER] [--grid GRID]
                                        [--level LEVEL] [--pages LIST] [--ticks] [--checkpoints N]
                                        [--notation NOTATION]
                                        [--colouring] [--names-on-sheet] [--key-in-colour ON|OFF] [--puzzle-colours]
        dotwise --export-activity OUT DOC.crd... [--title TEXT] [--level LEVEL] [--notation NOTATION]
        dotwise --export-image OUT DOC.crd... [--scale N | --width PX] [--no-grid] [--no-numbers]
                                        [--no-picture] [--transparent] [--format FORMAT] [--grid-size WxH]
                                        [--colours]
        dotwise --dots PICTURE... OUT [--source WHAT] [--place HOW] [--rect X,Y,W,H] [--prepare HOW]
                                        [--points N] [--trace HOW]
                                        [--axis XMIN,XMAX,YMIN,YMAX] [--tolerance T] [--grid-size WxH]

Die Exporte von Dotwise und Punkte aus Bildern, ohne das Fenster. Ein OUT, das auf &quot;/&quot; endet,
oder ein vorhandener Ordner ist ein Ordner: jede Eingabe ergibt dort eine Datei mit ihrem Namen (DOC.crd ergibt OUT/DOC.pdf);
ein OUT &quot;-&quot; ist die Standardausgabe, für eine Eingabe. Viele Dateien entstehen gleichzeitig, auf
allen Kernen des Prozessors; eine nicht lesbare Datei wird genannt, und die anderen entstehen
trotzdem. Bereits vorhandene Dateien bleiben, außer mit --force. Rückgabewert: 0, wenn jede Datei
geschrieben wurde, 1, wenn eine oder mehrere nicht, 2 für eine unverständliche Befehlszeile.

Beispiele:
  dotwise --export-worksheet sheets/ pictures/*.crd
  dotwise --export-worksheet owl.pdf owl.crd --level 20 --pages worksheet,key --paper a4
  dotwise --export-activity owl.html owl.crd --title &quot;Plot the owl&quot; --level 20
  dotwise --export-text owl.txt owl.crd
  dotwise --export-image owl.png owl.crd --width 2000
  dotwise --dots owl.png owl.crd --axis 0,20,0,20 --points 100

</translation>
    </message>
    <message>
        <source>--scale %1 makes the picture smaller than one pixel: this grid takes at least %2</source>
        <translation>--scale %1 macht das Bild kleiner als ein Pixel: dieses Gitter braucht mindestens %2</translation>
    </message>
    <message numerus="yes">
        <source>%n text file(s)</source>
        <translation>
            <numerusform>%n Textdatei</numerusform>
            <numerusform>%n Textdateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s)</source>
        <translation>
            <numerusform>%n Arbeitsblatt</numerusform>
            <numerusform>%n Arbeitsblätter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activity page(s)</source>
        <translation>
            <numerusform>%n Übungsseite</numerusform>
            <numerusform>%n Übungsseiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coordinate file(s)</source>
        <translation>
            <numerusform>%n Koordinatendatei</numerusform>
            <numerusform>%n Koordinatendateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) need an OUT folder, a name ending in &quot;/&quot;</source>
        <translation>
            <numerusform>%n Datei braucht einen OUT-Ordner, einen Namen, der auf &quot;/&quot; endet</numerusform>
            <numerusform>%n Dateien brauchen einen OUT-Ordner, einen Namen, der auf &quot;/&quot; endet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) failed; %2 written</source>
        <translation>
            <numerusform>%1 von %n Datei fehlgeschlagen; %2 geschrieben</numerusform>
            <numerusform>%1 von %n Dateien fehlgeschlagen; %2 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 geschrieben nach %2</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n file(s)</source>
        <translation>
            <numerusform>%1/%n Datei</numerusform>
            <numerusform>%1/%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoordinateListing</name>
    <message>
        <source>%1: could not be made</source>
        <translation>%1: konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DotsFrm</name>
    <message>
        <source>Make Dots from Picture</source>
        <translation>Punkte aus dem Bild erzeugen</translation>
    </message>
    <message>
        <source>No outlines were found in the picture.</source>
        <translation>Im Bild wurden keine Umrisse gefunden.</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
No lines were added.</source>
        <translation>Dieses Bild enthält bereits 32767 Punkte, so viele, wie ein Bild fassen kann.
Es wurden keine Linien hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>A picture can hold 32767 points, and this one has room for %1 more.
The last %n point(s) of the new lines were left out.</source>
        <translation>
            <numerusform>Ein Bild kann 32767 Punkte fassen, und in diesem ist noch Platz für %1.
Der letzte Punkt der neuen Linien wurde weggelassen.</numerusform>
            <numerusform>Ein Bild kann 32767 Punkte fassen, und in diesem ist noch Platz für %1.
Die letzten %n Punkte der neuen Linien wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Nachzeichnen</translation>
    </message>
    <message>
        <source>The marked pixels (Line Draw, Edge Draw)</source>
        <translation>Die markierten Pixel (Linien, Kanten)</translation>
    </message>
    <message>
        <source>The edges of a photo (Exact Copy)</source>
        <translation>Die Kanten eines Fotos (Genaue Kopie)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>The outlines of the shapes</source>
        <translation>Die Umrisse der Formen</translation>
    </message>
    <message>
        <source>The centre lines of thin strokes</source>
        <translation>Die Mittellinien dünner Striche</translation>
    </message>
    <message>
        <source>Smooth the lines before simplifying</source>
        <translation>Linien vor dem Vereinfachen glätten</translation>
    </message>
    <message>
        <source>Create Lines</source>
        <translation>Linien erzeugen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edge threshold: </source>
        <translation>Kantenschwelle: </translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Number of points: %1</source>
        <translation>Anzahl der Punkte: %1</translation>
    </message>
    <message>
        <source>Smallest part kept: %1 pixels</source>
        <translation>Kleinster behaltener Teil: %1 Pixel</translation>
    </message>
    <message>
        <source>Shortest segment: %1 pixels</source>
        <translation>Kürzestes Teilstück: %1 Pixel</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Smallest part kept</source>
        <translation>Kleinster behaltener Teil</translation>
    </message>
    <message>
        <source>Shortest segment</source>
        <translation>Kürzestes Teilstück</translation>
    </message>
    <message>
        <source>Preview of the lines on the grid</source>
        <translation>Vorschau der Linien auf dem Gitter</translation>
    </message>
    <message>
        <source>Edge threshold</source>
        <translation>Kantenschwelle</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The picture as it was loaded is not at hand: the drawing on the grid is traced.</source>
        <translation>Das Bild, wie es geladen wurde, ist nicht zur Hand: Die Zeichnung im Gitter wird nachgezogen.</translation>
    </message>
    <message>
        <source>Tracing the picture...</source>
        <translation>Das Bild wird nachgezogen...</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Raster:</translation>
    </message>
    <message>
        <source>The axis as it is</source>
        <translation>Die Achsen, wie sie sind</translation>
    </message>
    <message>
        <source>0 to %1, first quadrant</source>
        <translation>0 bis %1, erster Quadrant</translation>
    </message>
    <message>
        <source>-10 to 10, four quadrants</source>
        <translation>-10 bis 10, vier Quadranten</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>The subject&apos;s outline</source>
        <translation>Der Umriss des Motivs</translation>
    </message>
    <message>
        <source>Number of points: %1 (%2 used)</source>
        <translation>Anzahl der Punkte: %1 (%2 verwendet)</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a rectangle round a photo&apos;s subject to trace what lies in it.</source>
        <translation>Ziehen Sie ein Rechteck um das Motiv eines Fotos, um nachzuziehen, was darin liegt.</translation>
    </message>
</context>
<context>
    <name>EditCoordfrm</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Koordinaten bearbeiten</translation>
    </message>
    <message>
        <source>Current X value :</source>
        <translation>Aktueller X-Wert:</translation>
    </message>
    <message>
        <source>Current Y value :</source>
        <translation>Aktueller Y-Wert:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The %1 must be a number: digits, with a &quot;-&quot; in front if it is negative and a &quot;.&quot; before any decimals, for example 12.5 or -3.</source>
        <translation>Der %1 muss eine Zahl sein: Ziffern, mit einem „-“ davor, wenn er negativ ist, und einem „.“ vor den Nachkommastellen, zum Beispiel 12.5 oder -3.</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X-Wert</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y-Wert</translation>
    </message>
    <message>
        <source>The %1 must be a number: digits, with a &quot;-&quot; in front if it is negative and a &quot;,&quot; or a &quot;.&quot; before any decimals, for example 12,5 or -3.</source>
        <translation>Der %1 muss eine Zahl sein: Ziffern, mit einem „-“ davor, wenn er negativ ist, und einem „,“ oder „.“ vor den Nachkommastellen, zum Beispiel 12,5 oder -3.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation>Es gibt noch keine Linien, die gespeichert werden könnten!</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>This file already exists do you wish to overwrite it?</source>
        <translation>Diese Datei gibt es schon. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>

but no program could be started to show the file.</source>
        <translation>

aber es konnte kein Programm gestartet werden, das die Datei zeigt.</translation>
    </message>
</context>
<context>
    <name>FileIObas</name>
    <message>
        <source> Selec the coordinates file to open :</source>
        <translation> Koordinatendatei zum Öffnen wählen:</translation>
    </message>
    <message>
        <source>Coordinate file (*.crd)</source>
        <translation>Koordinatendatei (*.crd)</translation>
    </message>
    <message>
        <source> Save coordinates as:</source>
        <translation> Koordinaten speichern unter:</translation>
    </message>
    <message>
        <source> Export to :</source>
        <translation> Exportieren nach:</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source> Select a picture to open:</source>
        <translation> Bild zum Öffnen wählen:</translation>
    </message>
    <message>
        <source>Picture (*.bmp;*.jpg;*.gif)</source>
        <translation>Bild (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Alle Bilder (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>GridEditor</name>
    <message>
        <source>Add Point...</source>
        <translation>Punkt hinzufügen...</translation>
    </message>
    <message>
        <source>Edit Point...</source>
        <translation>Punkt bearbeiten...</translation>
    </message>
    <message>
        <source>Insert Point After</source>
        <translation>Punkt danach einfügen</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Punkt löschen</translation>
    </message>
    <message>
        <source>Split Line Here</source>
        <translation>Linie hier teilen</translation>
    </message>
    <message>
        <source>Join with Next Line</source>
        <translation>Mit der nächsten Linie verbinden</translation>
    </message>
    <message>
        <source>Point commands</source>
        <translation>Punktbefehle</translation>
    </message>
    <message>
        <source>The point was not added.</source>
        <translation>Der Punkt wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Insert Point</source>
        <translation>Punkt einfügen</translation>
    </message>
    <message>
        <source>Move Point</source>
        <translation>Punkt verschieben</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.</source>
        <translation>Dieses Bild enthält bereits 32767 Punkte, so viele, wie ein Bild fassen kann.</translation>
    </message>
    <message>
        <source>This picture already holds 32767 lines, as many as a picture can hold.</source>
        <translation>Dieses Bild enthält bereits 32767 Linien, so viele, wie ein Bild fassen kann.</translation>
    </message>
    <message>
        <source>The line was not split.</source>
        <translation>Die Linie wurde nicht geteilt.</translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Line Colour and Name...</source>
        <translation>Linienfarbe und Name...</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
</context>
<context>
    <name>ImageExportFrm</name>
    <message>
        <source>Save Picture as Image</source>
        <translation>Bild als Grafik speichern</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Grid lines and axes</source>
        <translation>Gitterlinien und Achsen</translation>
    </message>
    <message>
        <source>Numbers on the axes</source>
        <translation>Zahlen an den Achsen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Durchsichtiger Hintergrund</translation>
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
        <source>A drawing of %1 x %2, to any size without loss</source>
        <translation>Eine Zeichnung von %1 x %2, verlustfrei in jeder Größe</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>The grid&apos;s size (%1)</source>
        <translation>Größe des Gitters (%1)</translation>
    </message>
    <message>
        <source>2x (%1)</source>
        <translation>2-fach (%1)</translation>
    </message>
    <message>
        <source>4x (%1)</source>
        <translation>4-fach (%1)</translation>
    </message>
    <message>
        <source>A width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Linienfarben</translation>
    </message>
</context>
<context>
    <name>InstructFrm</name>
    <message>
        <source>When you first start this program it will start with a new untitled grid. You can simply click on [Start Plotting] to start drawing a picture freehand. Line (1) will appear and whenever you click on the grid a coordinate will be added to Line 1 and be joined to any previous coordinate. Click on [Stop Plotting] to end this line. Right clicking on the grid will undo the coordinates one at a time. Click [Start Plotting] again to start plotting line (2) etc.</source>
        <translation>Beim ersten Start zeigt das Programm ein neues, unbenanntes Gitter. Klicken Sie einfach auf [Punkte eintragen], um ein Bild frei Hand zu zeichnen. Linie (1) erscheint, und bei jedem Klick auf das Gitter wird Linie 1 ein Punkt hinzugefügt und mit der vorigen verbunden. Klicken Sie auf [Eintragen beenden], um diese Linie abzuschließen. Ein Rechtsklick auf das Gitter nimmt die Punkte einen nach dem anderen zurück. Klicken Sie erneut auf [Punkte eintragen], um Linie (2) zu zeichnen, und so weiter.</translation>
    </message>
    <message>
        <source>Use the picture manipulator to get an outline or faded picture that will be easy to see. Once the picture is locked into place the grid will be drawm on top of the picture. When the picture is loaded into the grid it is unlocked and placed &apos;on top&apos;. You can drag the picture around to resize and position it in the desired place on the grid. Click the Lock button to lock the picture in place and send it to the back of the grid. You can then begin to plot around the picture outline. </source>
        <translation>Mit dem Bildbearbeiter erhalten Sie eine Umrisszeichnung oder ein blasses Bild, das gut zu erkennen ist. Sobald das Bild fixiert ist, wird das Gitter darüber gezeichnet. Wenn das Bild in das Gitter geladen wird, ist es frei und liegt „obenauf“. Sie können das Bild mit der Maus verschieben und in der Größe ändern, bis es an der gewünschten Stelle im Gitter liegt. Klicken Sie auf „Fixieren“, um das Bild an seinem Platz festzuhalten und hinter das Gitter zu legen. Dann können Sie den Umriss des Bildes nachzeichnen. </translation>
    </message>
    <message>
        <source>Resizing the program window or changing the axis values after some coordinates have been plotted will automatically resize the coordinates. The backgound picture cannot be resized accordingly and as such it is not a good idea to do either of these unless you have finished plotting all the coordinates. </source>
        <translation>Wenn Sie die Größe des Programmfensters oder die Achsenwerte ändern, nachdem schon Punkte eingetragen sind, werden die Punkte automatisch angepasst. Das Hintergrundbild lässt sich nicht entsprechend anpassen; tun Sie darum beides besser erst, wenn Sie alle Punkte eingetragen haben. </translation>
    </message>
    <message>
        <source>Clicking the [Redraw Coordinates] button redraws all the current lines and their respective coordinates according to the Tollerance Level set in the settings. By default the Tollerance is set to the nearest whole number which means that all points will be adjusted to the nearest whole number coordinate. If you are using a small axis ie -10 to 10 this will distort your coordinate picture somewhat. For this reason it is better to choose axis that have a difference of 50 to 100 ie 0 to 100 or -50 to 50. Once coordinates have been adjusted to the tollerance they cannot be changed back again.</source>
        <translation>Die Schaltfläche [Punkte neu zeichnen] zeichnet alle Linien und ihre Punkte neu, gerundet nach der Genauigkeit aus den Einstellungen. Voreingestellt ist die nächste ganze Zahl, das heißt, alle Punkte werden auf ganze Zahlen gerundet. Bei einer kleinen Achse, etwa -10 bis 10, verzerrt das Ihr Koordinatenbild etwas. Wählen Sie darum besser Achsen mit einer Spanne von 50 bis 100, etwa 0 bis 100 oder -50 bis 50. Einmal gerundete Punkte lassen sich nicht wieder zurücksetzen.</translation>
    </message>
    <message>
        <source>For fine tuning your coordinate picture you can select any of your lines from the drop down box and click on any of the points to highlight the point.The whole line is draw in red. Double clicking on the point in the list enables you to change it&apos;s value. You can delete a whole line or individual points however you cannot as yet add in points to a line. for this reason it is better to plot lots of points then remove the ones you don&apos;t need.</source>
        <translation>Zum Feinschliff Ihres Koordinatenbildes wählen Sie eine Linie in der Auswahlliste und klicken auf einen ihrer Punkte, um ihn hervorzuheben. Die ganze Linie wird rot gezeichnet. Ein Doppelklick auf den Punkt in der Liste erlaubt es, seinen Wert zu ändern. Sie können ganze Linien oder einzelne Punkte löschen, aber noch keine Punkte in eine Linie einfügen. Zeichnen Sie darum lieber viele Punkte und entfernen Sie die, die Sie nicht brauchen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructions for use:</source>
        <translation>Gebrauchsanweisung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Text der Anleitung</translation>
    </message>
    <message>
        <source>Scroll the instructions</source>
        <translation>Anleitung blättern</translation>
    </message>
</context>
<context>
    <name>LineFrm</name>
    <message>
        <source>Line %1: Colour and Name</source>
        <translation>Linie %1: Farbe und Name</translation>
    </message>
    <message>
        <source>for example Left ear</source>
        <translation>zum Beispiel Linkes Ohr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colour the inside</source>
        <translation>Innen ausmalen</translation>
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
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Only a line that ends where it starts has an inside to colour.</source>
        <translation>Nur eine Linie, die dort endet, wo sie beginnt, hat ein Inneres zum Ausmalen.</translation>
    </message>
</context>
<context>
    <name>LineStyles</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dotwise was closed without saving the picture of %1. Restore it?</source>
        <translation>Dotwise wurde beendet, ohne das Bild von %1 Uhr zu speichern. Wiederherstellen?</translation>
    </message>
    <message>
        <source>The coordinate file
%1
could not be opened: there is no such file, or it cannot be read.</source>
        <translation>Die Koordinatendatei
%1
konnte nicht geöffnet werden: Es gibt sie nicht, oder sie ist nicht lesbar.</translation>
    </message>
    <message>
        <source>there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY name none that can be reached); the exports work without one, see dotwise --help</source>
        <translation>es gibt keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY und WAYLAND_DISPLAY nennen keine erreichbare); die Exporte gehen auch ohne, siehe dotwise --help</translation>
    </message>
    <message>
        <source>%1 entries of the picture of %2 could not be read from its recovery copy and were left out. The rest of the picture has been restored.</source>
        <translation>%1 Einträge des Bildes von %2 konnten aus seiner Wiederherstellungskopie nicht gelesen werden und wurden ausgelassen. Der Rest des Bildes wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>1 entry of the picture of %1 could not be read from its recovery copy and was left out. The rest of the picture has been restored.</source>
        <translation>1 Eintrag des Bildes von %1 konnte aus seiner Wiederherstellungskopie nicht gelesen werden und wurde ausgelassen. Der Rest des Bildes wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Damaged recovery copy</source>
        <translation>Beschädigte Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>The picture of %1 could not be restored: its recovery copy is empty or damaged, and nothing of it can be read. The copy has been deleted.</source>
        <translation>Das Bild von %1 konnte nicht wiederhergestellt werden: seine Wiederherstellungskopie ist leer oder beschädigt, und nichts davon lässt sich lesen. Die Kopie wurde gelöscht.</translation>
    </message>
    <message>
        <source>The picture of %1 has been restored by another Dotwise started meanwhile.</source>
        <translation>Das Bild von %1 wurde inzwischen von einem anderen gestarteten Dotwise wiederhergestellt.</translation>
    </message>
    <message>
        <source>The picture of %1 can be restored, and the coordinate file
%2
was to be opened. Dotwise shows one picture at a time.

Show the restored picture? Yes restores it; the coordinate file stays as it is, and File, Open... opens it later. No opens the coordinate file; the picture of %1 is offered again at the next start.</source>
        <translation>Das Bild von %1 kann wiederhergestellt werden, und die Koordinatendatei
%2
sollte geöffnet werden. Dotwise zeigt ein Bild auf einmal.

Das wiederhergestellte Bild zeigen? Ja stellt es wieder her; die Koordinatendatei bleibt, wie sie ist, und Datei, Öffnen... öffnet sie später. Nein öffnet die Koordinatendatei; das Bild von %1 wird beim nächsten Start wieder angeboten.</translation>
    </message>
</context>
<context>
    <name>MainFrm</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Keep Picture with Document</source>
        <translation>Bild mit dem Dokument aufbewahren</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Send Coordinates to Clipboard</source>
        <translation>Koordinaten in die Zwischenablage</translation>
    </message>
    <message>
        <source>Send Coordinates  to a Text File</source>
        <translation>Koordinaten in eine Textdatei</translation>
    </message>
    <message>
        <source>Send Coordinates to MS Word</source>
        <translation>Koordinaten an die Textverarbeitung</translation>
    </message>
    <message>
        <source>Send Coordinates to a PDF Worksheet...</source>
        <translation>Koordinaten als PDF-Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Save Picture as Image...</source>
        <translation>Bild als Grafik speichern...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructions for use...</source>
        <translation>Gebrauchsanweisung...</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Load a picture to trace.</source>
        <translation>Ein Bild zum Nachzeichnen laden.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>Lock the picture position </source>
        <translation>Die Lage des Bildes fixieren </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide the backgound picture</source>
        <translation>Hintergrundbild zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Plotting</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Minimum X value</source>
        <translation>Kleinster X-Wert</translation>
    </message>
    <message>
        <source>Minimum Y value</source>
        <translation>Kleinster Y-Wert</translation>
    </message>
    <message>
        <source>Maximum X value</source>
        <translation>Größter X-Wert</translation>
    </message>
    <message>
        <source>Maximum Y value</source>
        <translation>Größter Y-Wert</translation>
    </message>
    <message>
        <source>Start Plotting</source>
        <translation>Punkte eintragen</translation>
    </message>
    <message>
        <source>Double Click to Edit</source>
        <translation>Doppelklick zum Bearbeiten</translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Linie entfernen</translation>
    </message>
    <message>
        <source>Redraw Coordinates</source>
        <translation>Punkte neu zeichnen</translation>
    </message>
    <message>
        <source>Total Coordinates: </source>
        <translation>Punkte insgesamt: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Dotwise
Version %1

Coordinate pictures: plot the points and join them.</source>
        <translation>Dotwise
Version %1

Koordinatenbilder: die Punkte eintragen und verbinden.</translation>
    </message>
    <message>
        <source>Total Coordinates %1</source>
        <translation>Punkte insgesamt %1</translation>
    </message>
    <message>
        <source>There are no coordinates to be copied!</source>
        <translation>Es gibt keine Koordinaten zum Kopieren!</translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Nichts zu kopieren</translation>
    </message>
    <message>
        <source>Your coordinates have been sent to the clipboard and are ready for pasting.</source>
        <translation>Ihre Koordinaten sind in der Zwischenablage und können eingefügt werden.</translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation>Auf diesem System scheint keine Textverarbeitung installiert zu sein.</translation>
    </message>
    <message>
        <source>Document creation cancelled.</source>
        <translation>Dokumenterstellung abgebrochen.</translation>
    </message>
    <message>
        <source>The coordinates could not be saved as
</source>
        <translation>Die Koordinaten konnten nicht gespeichert werden als
</translation>
    </message>
    <message>
        <source>

The picture is unchanged, and a file that was already there is kept as it was.</source>
        <translation>

Das Bild ist unverändert, und eine bereits vorhandene Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Line%1</source>
        <translation>Linie%1</translation>
    </message>
    <message>
        <source>%1 entry of this coordinate file could not be read and was left out:
%2</source>
        <translation>%1 Eintrag dieser Koordinatendatei konnte nicht gelesen werden und wurde ausgelassen:
%2</translation>
    </message>
    <message>
        <source>%1 entries of this coordinate file could not be read and were left out:
%2</source>
        <translation>%1 Einträge dieser Koordinatendatei konnten nicht gelesen werden und wurden ausgelassen:
%2</translation>
    </message>
    <message>
        <source>

Only the first %1 MiB and the first %2 entries of a coordinate file are read, and this file goes on past them. The rest of the picture has been opened.</source>
        <translation>

Von einer Koordinatendatei werden nur die ersten %1 MiB und die ersten %2 Einträge gelesen, und diese Datei ist länger. Der Rest des Bildes wurde geöffnet.</translation>
    </message>
    <message>
        <source>Damaged coordinate file</source>
        <translation>Beschädigte Koordinatendatei</translation>
    </message>
    <message>
        <source>The coordinates could not be written to
</source>
        <translation>Die Koordinaten konnten nicht geschrieben werden in
</translation>
    </message>
    <message>
        <source>

A file that was already there is kept as it was.</source>
        <translation>

Eine bereits vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Export to a text file</source>
        <translation>In eine Textdatei exportieren</translation>
    </message>
    <message>
        <source>The coordinates have been written to
</source>
        <translation>Die Koordinaten wurden geschrieben in
</translation>
    </message>
    <message>
        <source>The new document for the word processor could not be made:
</source>
        <translation>Das neue Dokument für die Textverarbeitung konnte nicht erstellt werden:
</translation>
    </message>
    <message>
        <source>Save coordinates</source>
        <translation>Koordinaten speichern</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before opening another?</source>
        <translation>Möchten Sie das aktuelle Koordinatenbild speichern, bevor Sie ein anderes öffnen?</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before starting a new one?</source>
        <translation>Möchten Sie das aktuelle Koordinatenbild speichern, bevor Sie ein neues beginnen?</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before closing Dotwise?</source>
        <translation>Möchten Sie das aktuelle Koordinatenbild speichern, bevor Sie Dotwise schließen?</translation>
    </message>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation>Es gibt noch keine Linien, die gespeichert werden könnten!</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The background picture kept beside this coordinate file could not be read:
</source>
        <translation>Das neben dieser Koordinatendatei aufbewahrte Hintergrundbild konnte nicht gelesen werden:
</translation>
    </message>
    <message>
        <source>

It is damaged or is no picture that Dotwise saved. The coordinates have been opened; the picture on the grid stays as it was.</source>
        <translation>

Es ist beschädigt oder kein von Dotwise gespeichertes Bild. Die Koordinaten wurden geöffnet; das Bild auf dem Gitter bleibt, wie es war.</translation>
    </message>
    <message>
        <source>The coordinates have been saved, but the background picture of the file they replaced could not be taken away:
</source>
        <translation>Die Koordinaten wurden gespeichert, aber das Hintergrundbild der ersetzten Datei konnte nicht entfernt werden:
</translation>
    </message>
    <message>
        <source>

It will come back when the coordinates are opened.</source>
        <translation>

Es erscheint wieder, wenn die Koordinaten geöffnet werden.</translation>
    </message>
    <message>
        <source>Save Picture as Image</source>
        <translation>Bild als Grafik speichern</translation>
    </message>
    <message>
        <source> Save picture as:</source>
        <translation> Bild speichern unter:</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be written to
</source>
        <translation>Das Bild konnte nicht geschrieben werden in
</translation>
    </message>
    <message>
        <source>The picture has been written to
</source>
        <translation>Das Bild wurde geschrieben in
</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The pages could not be printed:

</source>
        <translation>Die Seiten konnten nicht gedruckt werden:

</translation>
    </message>
    <message>
        <source>The background picture could not be saved beside the coordinates as
</source>
        <translation>Das Hintergrundbild konnte nicht neben den Koordinaten gespeichert werden als
</translation>
    </message>
    <message>
        <source>

The coordinates have not been saved either: the files that were already there are kept as they were.</source>
        <translation>

Auch die Koordinaten wurden nicht gespeichert: Bereits vorhandene Dateien bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>This picture already holds 32767 lines, as many as a picture can hold.
No new line can be started.</source>
        <translation>Dieses Bild enthält bereits 32767 Linien, so viele, wie ein Bild fassen kann.
Es kann keine neue Linie begonnen werden.</translation>
    </message>
    <message>
        <source>Stop Plotting</source>
        <translation>Eintragen beenden</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
The point was not added.</source>
        <translation>Dieses Bild enthält bereits 32767 Punkte, so viele, wie ein Bild fassen kann.
Der Punkt wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>You are about to delete the whole of Line %1
Are you sure you wish to continue?</source>
        <translation>Sie sind dabei, die ganze Linie %1 zu löschen.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Linie löschen</translation>
    </message>
    <message>
        <source> Export worksheet to :</source>
        <translation> Arbeitsblatt exportieren nach:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be written to
</source>
        <translation>Das Arbeitsblatt konnte nicht geschrieben werden in
</translation>
    </message>
    <message>
        <source>Export a worksheet</source>
        <translation>Arbeitsblatt exportieren</translation>
    </message>
    <message>
        <source>The worksheet has been written to
</source>
        <translation>Das Arbeitsblatt wurde geschrieben in
</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Make Dots from Picture...</source>
        <translation>Punkte aus dem Bild erzeugen...</translation>
    </message>
    <message>
        <source>Make Dots from Picture</source>
        <translation>Punkte aus dem Bild erzeugen</translation>
    </message>
    <message>
        <source>Dotwise</source>
        <translation>Dotwise</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Obere Leiste</translation>
    </message>
    <message>
        <source>Left panel</source>
        <translation>Linke Leiste</translation>
    </message>
    <message>
        <source>The grid&apos;s range. Click the caption to fold the frame away.</source>
        <translation>Der Bereich des Gitters. Ein Klick auf die Überschrift klappt den Rahmen ein.</translation>
    </message>
    <message>
        <source>Start and stop plotting, the lines and their points. Click the caption to fold the frame away.</source>
        <translation>Punkte eintragen und beenden, die Linien und ihre Punkte. Ein Klick auf die Überschrift klappt den Rahmen ein.</translation>
    </message>
    <message>
        <source>A whole number from -100 to 0</source>
        <translation>Eine ganze Zahl von -100 bis 0</translation>
    </message>
    <message>
        <source>A whole number from 0 to 100</source>
        <translation>Eine ganze Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>Opens the settings: the tolerance points are snapped to, and the default axis.</source>
        <translation>Öffnet die Einstellungen: die Genauigkeit, auf die Punkte gerundet werden, und die voreingestellten Achsen.</translation>
    </message>
    <message>
        <source>Moves every point onto its snapped value and draws the picture again.</source>
        <translation>Setzt jeden Punkt auf seinen gerundeten Wert und zeichnet das Bild neu.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>The picture&apos;s lines: pick one to list its points.</source>
        <translation>Die Linien des Bildes: Wählen Sie eine, um ihre Punkte aufzulisten.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The points of the chosen line: pick one to see it on the grid, double-click it to edit it.</source>
        <translation>Die Punkte der gewählten Linie: Wählen Sie einen, um ihn auf dem Gitter zu sehen; ein Doppelklick bearbeitet ihn.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>The picture to trace: drag it to move it, click it once for handles to resize it.</source>
        <translation>Das Bild zum Nachzeichnen: Ziehen verschiebt es, ein Klick zeigt Griffe zum Ändern der Größe.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Line %1 of %2, %3</source>
        <translation>Linie %1 von %2, %3</translation>
    </message>
    <message>
        <source>Point %1 of %2 of Line %3: %4</source>
        <translation>Punkt %1 von %2 der Linie %3: %4</translation>
    </message>
    <message>
        <source>Grid from %1 to %2</source>
        <translation>Gitter von %1 bis %2</translation>
    </message>
    <message>
        <source>Grid x from %1 to %2, y from %3 to %4</source>
        <translation>Gitter x von %1 bis %2, y von %3 bis %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>Recent Pictures</source>
        <translation>Zuletzt geöffnete Bilder</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Snap Points as You Plot</source>
        <translation>Punkte beim Setzen einrasten</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>The coordinates a click on the grid would plot</source>
        <translation>Die Koordinaten, die ein Klick auf das Gitter setzen würde</translation>
    </message>
    <message>
        <source>The coordinate file
%1
is no longer there. It has been taken off the list of recent pictures.</source>
        <translation>Die Koordinatendatei
%1
ist nicht mehr vorhanden. Sie wurde aus der Liste der zuletzt geöffneten Bilder entfernt.</translation>
    </message>
    <message>
        <source>The coordinate file
%1
could not be opened: there is no such file, or it cannot be read.</source>
        <translation>Die Koordinatendatei
%1
konnte nicht geöffnet werden: Es gibt keine solche Datei, oder sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The user guide was not installed with this copy of Dotwise.</source>
        <translation>Das Benutzerhandbuch wurde mit dieser Kopie von Dotwise nicht installiert.</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a web browser:
%1</source>
        <translation>Das Benutzerhandbuch konnte nicht in einem Webbrowser geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Show Line Colours</source>
        <translation>Linienfarben zeigen</translation>
    </message>
    <message>
        <source>PDF Worksheet...</source>
        <translation>PDF-Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Not all of this coordinate file could be opened:
%1</source>
        <translation>Diese Koordinatendatei konnte nicht vollständig geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>

The line after line 32767 was left out: a picture has at most 32767 lines.</source>
        <translation>

Die Linie nach Linie 32767 wurde ausgelassen: Ein Bild hat höchstens 32767 Linien.</translation>
    </message>
    <message>
        <source>

The %1 lines after line 32767 were left out: a picture has at most 32767 lines.</source>
        <translation>

Die %1 Linien nach Linie 32767 wurden ausgelassen: Ein Bild hat höchstens 32767 Linien.</translation>
    </message>
    <message>
        <source>

The point after the 32767th was left out: a picture has at most 32767 points.</source>
        <translation>

Der Punkt nach dem 32767. wurde ausgelassen: Ein Bild hat höchstens 32767 Punkte.</translation>
    </message>
    <message>
        <source>

The %1 points after the 32767th were left out: a picture has at most 32767 points.</source>
        <translation>

Die %1 Punkte nach dem 32767. wurden ausgelassen: Ein Bild hat höchstens 32767 Punkte.</translation>
    </message>
    <message>
        <source>

The file is damaged. The rest of the picture has been opened.</source>
        <translation>

Die Datei ist beschädigt. Der Rest des Bildes wurde geöffnet.</translation>
    </message>
    <message>
        <source>Activity Page for Pupils...</source>
        <translation>Übungsseite für Schüler...</translation>
    </message>
    <message>
        <source> Save activity page as :</source>
        <translation> Übungsseite speichern unter:</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML-Seite (*.html)</translation>
    </message>
    <message>
        <source>The activity page could not be written to
</source>
        <translation>Die Übungsseite konnte nicht geschrieben werden in
</translation>
    </message>
    <message>
        <source>Export an activity page</source>
        <translation>Übungsseite exportieren</translation>
    </message>
    <message>
        <source>The activity page has been written to
</source>
        <translation>Die Übungsseite wurde geschrieben in
</translation>
    </message>
    <message>
        <source>

The rest of the picture has been opened.</source>
        <translation>

Der Rest des Bildes wurde geöffnet.</translation>
    </message>
    <message>
        <source>Fit Picture to Grid</source>
        <translation>Bild ins Raster einpassen</translation>
    </message>
    <message>
        <source>The new lines are made for the grid from %1 to %2, and the axis changes to it.
The lines the picture has keep their values, which may lie off that grid. Go on?</source>
        <translation>Die neuen Linien sind für das Raster von %1 bis %2 gemacht, und die Achsen wechseln dorthin.
Die Linien des Bildes behalten ihre Werte, die außerhalb dieses Rasters liegen können. Fortfahren?</translation>
    </message>
    <message>
        <source>The coordinate file
%1
is no longer a file: a folder or something else has its name. It has been taken off the list of recent pictures.</source>
        <translation>Die Koordinatendatei
%1
ist keine Datei mehr: ein Ordner oder etwas anderes trägt ihren Namen. Sie wurde aus der Liste der zuletzt verwendeten Bilder genommen.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>The LibreOffice installed here cannot show windows, so it cannot show the new document.

The coordinates have been written to
%1
Open that file with a word processor, or install LibreOffice Writer with its windows.</source>
        <translation>Das hier installierte LibreOffice kann keine Fenster zeigen und daher das neue Dokument nicht anzeigen.

Die Koordinaten wurden geschrieben nach
%1
Öffnen Sie diese Datei mit einer Textverarbeitung, oder installieren Sie LibreOffice Writer mit seinen Fenstern.</translation>
    </message>
    <message>
        <source>No LibreOffice window has appeared in 30 seconds: LibreOffice may not be able to show the new document.

The coordinates have been written to
%1
Open that file with a word processor.</source>
        <translation>In 30 Sekunden ist kein LibreOffice-Fenster erschienen: LibreOffice kann das neue Dokument vielleicht nicht anzeigen.

Die Koordinaten wurden geschrieben nach
%1
Öffnen Sie diese Datei mit einer Textverarbeitung.</translation>
    </message>
</context>
<context>
    <name>PicEdgeFrm</name>
    <message>
        <source>Picture Manipulator </source>
        <translation>Bildbearbeiter </translation>
    </message>
    <message>
        <source>Original Picture</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Verwenden:</translation>
    </message>
    <message>
        <source>Red Values</source>
        <translation>Rotwerte</translation>
    </message>
    <message>
        <source>Green Values</source>
        <translation>Grünwerte</translation>
    </message>
    <message>
        <source>Blue Values</source>
        <translation>Blauwerte</translation>
    </message>
    <message>
        <source>Invert Image</source>
        <translation>Bild umkehren</translation>
    </message>
    <message>
        <source>Tolerance Level:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Edge Draw  </source>
        <translation>Kanten  </translation>
    </message>
    <message>
        <source>Exact Copy</source>
        <translation>Genaue Kopie</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Reset Image</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use this Background Picture</source>
        <translation>Dieses Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>The picture could not be read. The file may be damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture.</source>
        <translation>Das Bild konnte nicht gelesen werden. Die Datei ist vielleicht beschädigt, oder sie ist kein BMP-, JPEG-, GIF-, PNG-, WebP- oder TIFF-Bild.</translation>
    </message>
    <message>
        <source>The picture file could not be read again, so the picture stays as it is now.</source>
        <translation>Die Bilddatei konnte nicht erneut gelesen werden; das Bild bleibt darum, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Original picture view</source>
        <translation>Ansicht des Originalbilds</translation>
    </message>
    <message>
        <source>The picture as it was loaded, lighter or darker.</source>
        <translation>Das Bild, wie es geladen wurde, heller oder dunkler.</translation>
    </message>
    <message>
        <source>Move the original picture sideways</source>
        <translation>Originalbild seitwärts verschieben</translation>
    </message>
    <message>
        <source>Move the original picture up or down</source>
        <translation>Originalbild nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Background picture view</source>
        <translation>Ansicht des Hintergrundbilds</translation>
    </message>
    <message>
        <source>The picture to trace, as Use this Background Picture puts it on the grid.</source>
        <translation>Das Bild zum Nachzeichnen, wie „Dieses Hintergrundbild verwenden“ es auf das Gitter legt.</translation>
    </message>
    <message>
        <source>Move the background picture sideways</source>
        <translation>Hintergrundbild seitwärts verschieben</translation>
    </message>
    <message>
        <source>Move the background picture up or down</source>
        <translation>Hintergrundbild nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Tolerance level</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>How dark a colour value counts as a line for Line Draw.</source>
        <translation>Wie dunkel ein Farbwert sein muss, damit „Linien“ ihn als Linie zählt.</translation>
    </message>
    <message>
        <source>The picture is too large to be decoded: its pixels would take more than the %1 MB a picture may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG).</source>
        <translation>Das Bild ist zu groß zum Dekodieren: seine Pixel bräuchten mehr als die %1 MB, die ein Bild belegen darf (%2 Megapixel, 8 Byte je Pixel bei einem 16-Bit-PNG).</translation>
    </message>
</context>
<context>
    <name>PictureSteps</name>
    <message>
        <source>Plot Point</source>
        <translation>Punkt eintragen</translation>
    </message>
    <message>
        <source>Take Back Point</source>
        <translation>Punkt zurücknehmen</translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation>Punkt bearbeiten</translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Linie entfernen</translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation>Achsen ändern</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Linie teilen</translation>
    </message>
    <message>
        <source>Join Lines</source>
        <translation>Linien verbinden</translation>
    </message>
    <message>
        <source>Line Colour and Name</source>
        <translation>Linienfarbe und Name</translation>
    </message>
</context>
<context>
    <name>PrintOptionsFrm</name>
    <message>
        <source>Print:</source>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>The picture as drawn</source>
        <translation>Das Bild, wie es gezeichnet ist</translation>
    </message>
    <message>
        <source>The grid, its numbers and the lines as the window shows them, fitted to the page</source>
        <translation>Das Gitter, seine Zahlen und die Linien, wie das Fenster sie zeigt, auf die Seite eingepasst</translation>
    </message>
    <message>
        <source>The worksheet pages</source>
        <translation>Die Seiten des Arbeitsblatts</translation>
    </message>
    <message>
        <source>The pupils&apos; pages with the points to plot, and the answer key</source>
        <translation>Die Seiten für die Schüler mit den einzutragenden Punkten, und das Lösungsblatt</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Was gedruckt wird</translation>
    </message>
</context>
<context>
    <name>PrintOut</name>
    <message>
        <source>there is no picture to print</source>
        <translation>es gibt kein Bild zum Drucken</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the printer could not finish the page</source>
        <translation>der Drucker konnte die Seite nicht abschließen</translation>
    </message>
    <message>
        <source>the PDF file could not be written whole; the disk may be full</source>
        <translation>die PDF-Datei konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger voll</translation>
    </message>
</context>
<context>
    <name>PrintPreviewFrm</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>REGbas</name>
    <message>
        <source>ERROR 1</source>
        <translation>FEHLER 1</translation>
    </message>
</context>
<context>
    <name>RecoverFrm</name>
    <message>
        <source> (damaged: only part of it can be read)</source>
        <translation> (beschädigt: nur ein Teil lässt sich lesen)</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>Alle &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>&amp;Später entscheiden</translation>
    </message>
    <message>
        <source>Dotwise shows one picture at a time: the newest of those ticked opens now, and the others ticked are offered again at the next start.</source>
        <translation>Dotwise zeigt ein Bild auf einmal: das neueste der angekreuzten öffnet sich jetzt, die anderen angekreuzten werden beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Dotwise was closed without saving these pictures. Tick the ones to restore: the others are deleted.</source>
        <translation>Dotwise wurde geschlossen, ohne diese Bilder zu speichern. Kreuzen Sie die wiederherzustellenden an: die anderen werden gelöscht.</translation>
    </message>
    <message>
        <source>Keeps every picture for the next start</source>
        <translation>Behält alle Bilder für den nächsten Start</translation>
    </message>
    <message>
        <source>Pictures left</source>
        <translation>Zurückgelassene Bilder</translation>
    </message>
    <message>
        <source>Restore Pictures</source>
        <translation>Bilder wiederherstellen</translation>
    </message>
    <message>
        <source>The picture of %1: %2 in %3</source>
        <translation>Das Bild von %1: %2 in %3</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery file&apos;s lock could not be made in %1</source>
        <translation>Die Sperre der Wiederherstellungsdatei konnte in %1 nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SettingsFrm</name>
    <message>
        <source>Redraw coordinates to one decimal place</source>
        <translation>Punkte auf 0,1 runden</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest half number</source>
        <translation>Punkte auf 0,5 runden</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest whole number</source>
        <translation>Punkte auf ganze Zahlen runden</translation>
    </message>
    <message>
        <source>When the coordinates are plotted they are placed at the exact position that the user clicks on. When the lines are redrawn however each point is repositioned to the nearest value dependant on the Point Telerance Level. The default is to position to the nearest whole number. Please select below what point tolerance you would like to use.</source>
        <translation>Beim Eintragen wird jeder Punkt genau dort gesetzt, wo Sie klicken. Beim Neuzeichnen der Linien wird jedoch jeder Punkt auf den nächsten Wert gemäß der Punktgenauigkeit verschoben. Voreingestellt ist die nächste ganze Zahl. Bitte wählen Sie unten die gewünschte Genauigkeit.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Point Tolerance Level:</source>
        <translation>Punktgenauigkeit:</translation>
    </message>
    <message>
        <source>Set current axis as the default</source>
        <translation>Aktuelle Achsen als Vorgabe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Uses the chosen tolerance and closes the window.</source>
        <translation>Übernimmt die gewählte Genauigkeit und schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>You should now be at %1.</source>
        <translation>Du solltest jetzt bei %1 sein.</translation>
    </message>
    <message>
        <source>You should now be at %1 (%2).</source>
        <translation>Du solltest jetzt bei %1 sein (%2).</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>%1: dot-to-dot</source>
        <translation>%1: Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Answer key: dot-to-dot</source>
        <translation>Lösungsblatt: Punkt zu Punkt</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – Seite %2 von %3</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Lösungsblatt: %1</translation>
    </message>
    <message>
        <source>Grid part %1 of %2: x from %3 to %4, y from %5 to %6</source>
        <translation>Gitterteil %1 von %2: x von %3 bis %4, y von %5 bis %6</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>%1: the lines to plot</source>
        <translation>%1: die einzutragenden Linien</translation>
    </message>
    <message>
        <source>Join the dots in number order: 1, 2, 3 …</source>
        <translation>Verbinde die Punkte der Reihe nach: 1, 2, 3 …</translation>
    </message>
    <message>
        <source>a new line starts here: lift your pencil and start again</source>
        <translation>hier beginnt eine neue Linie: Stift absetzen und neu ansetzen</translation>
    </message>
    <message>
        <source>its line ends back here</source>
        <translation>seine Linie endet wieder hier</translation>
    </message>
    <message>
        <source>STOP — lift your pencil</source>
        <translation>STOPP – Stift absetzen</translation>
    </message>
    <message>
        <source>Plot each point and join it to the next one as you go.</source>
        <translation>Trage jeden Punkt ein und verbinde ihn gleich mit dem nächsten.</translation>
    </message>
    <message>
        <source>When you reach STOP, lift your pencil and start the next line at its first point.</source>
        <translation>Bei STOPP setzt du den Stift ab und beginnst die nächste Linie an ihrem ersten Punkt.</translation>
    </message>
    <message>
        <source>Tick each box when you have plotted its point.</source>
        <translation>Hake jedes Kästchen ab, wenn du seinen Punkt eingetragen hast.</translation>
    </message>
    <message>
        <source>Join the grid parts first: lay each shaded strip over the same strip of the next part.</source>
        <translation>Füge zuerst die Gitterteile zusammen: Lege jeden grauen Streifen über denselben Streifen des nächsten Teils.</translation>
    </message>
    <message>
        <source>Mystery picture</source>
        <translation>Rätselbild</translation>
    </message>
    <message>
        <source>the picture has no lines</source>
        <translation>das Bild hat keine Linien</translation>
    </message>
    <message>
        <source>no page is chosen</source>
        <translation>es ist keine Seite gewählt</translation>
    </message>
    <message>
        <source>there are no pages</source>
        <translation>es gibt keine Seiten</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>die Seiten konnten nicht begonnen werden</translation>
    </message>
    <message>
        <source>a page could not be added</source>
        <translation>eine Seite konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>die Seiten konnten nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the notation of points on the pupils&apos; pages in this language: en, de or fr</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1: one dot for each of these numbers; go through it each time</source>
        <translation>%1: ein Punkt für jede dieser Zahlen; jedes Mal durch ihn hindurch</translation>
    </message>
    <message>
        <source>Fitted to %1 to %2 so that it fits one page; choose As drawn for the full grid</source>
        <translation>Auf %1 bis %2 eingepasst, damit es auf eine Seite passt; für das ganze Raster „Wie gezeichnet“ wählen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Colour the inside of %1: %2</source>
        <translation>Male das Innere von %1 aus: %2</translation>
    </message>
    <message>
        <source>%1: colour the inside %2</source>
        <translation>%1: innen %2 ausmalen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Colour the inside of the shape %1 to %2: %3</source>
        <translation>Male das Innere der Form von %1 bis %2 aus: %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>points in lines</comment>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>first quadrant</source>
        <translation>erster Quadrant</translation>
    </message>
    <message>
        <source>all four quadrants</source>
        <translation>alle vier Quadranten</translation>
    </message>
    <message numerus="yes">
        <source>%n quadrant(s)</source>
        <translation>
            <numerusform>%n Quadrant</numerusform>
            <numerusform>%n Quadranten</numerusform>
        </translation>
    </message>
    <message>
        <source>no decimals</source>
        <translation>keine Dezimalzahlen</translation>
    </message>
    <message>
        <source>%1% with decimals</source>
        <translation>%1 % mit Dezimalzahlen</translation>
    </message>
    <message>
        <source>smallest gap %1 mm</source>
        <translation>kleinster Abstand %1 mm</translation>
    </message>
    <message>
        <source>%1: about %2</source>
        <translation>%1: etwa %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetFrm</name>
    <message numerus="yes">
        <source>every %n point(s)</source>
        <translation>
            <numerusform>jeden Punkt</numerusform>
            <numerusform>alle %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>A line on the pupils&apos; pages after every this many points, with the point they should have reached, so that a wrong point is caught early.</source>
        <translation>Eine Zeile auf den Seiten der Schüler nach jeweils so vielen Punkten, mit dem Punkt, den sie erreicht haben sollten, damit ein falscher Punkt früh auffällt.</translation>
    </message>
    <message>
        <source>&amp;Checkpoints:</source>
        <translation>&amp;Kontrollpunkte:</translation>
    </message>
    <message>
        <source>PDF Worksheet</source>
        <translation>PDF-Arbeitsblatt</translation>
    </message>
    <message>
        <source>The heading of the pupils&apos; pages. The picture&apos;s own name is printed on the answer keys only.</source>
        <translation>Die Überschrift der Schülerseiten. Der eigene Name des Bildes steht nur auf den Lösungsblättern.</translation>
    </message>
    <message>
        <source>From the locale (%1)</source>
        <translation>Nach der Region (%1)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Fit to the picture</source>
        <translation>An das Bild angepasst</translation>
    </message>
    <message>
        <source>The whole axis range</source>
        <translation>Der ganze Achsenbereich</translation>
    </message>
    <message>
        <source>As drawn</source>
        <translation>Wie gezeichnet</translation>
    </message>
    <message>
        <source>First quadrant, 0 to %1</source>
        <translation>Erster Quadrant, 0 bis %1</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Dot-to-dot puzzle</source>
        <translation>Punkt-zu-Punkt-Rätsel</translation>
    </message>
    <message>
        <source>Puzzle answer key</source>
        <translation>Lösungsblatt zum Rätsel</translation>
    </message>
    <message>
        <source>Tick boxes after the points</source>
        <translation>Kästchen zum Abhaken hinter den Punkten</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Gitter:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The first page as the choices make it.</source>
        <translation>Die erste Seite, wie die gewählten Einstellungen sie ergeben.</translation>
    </message>
    <message>
        <source>The language&apos;s: %1</source>
        <translation>Die der Sprache: %1</translation>
    </message>
    <message>
        <source>English: %1</source>
        <translation>Englisch: %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Deutsch: %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Französisch: %1</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Schreibweise:</translation>
    </message>
    <message>
        <source>How the pupils&apos; pages write a point: the decimal sign and what stands between the numbers.</source>
        <translation>Wie die Seiten der Schüler einen Punkt schreiben: das Dezimalzeichen und was zwischen den Zahlen steht.</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>One page: as drawn when that fits one page, else on a classroom grid that does. The first quadrant: an easier sheet, the picture scaled there on whole numbers.</source>
        <translation>Eine Seite: wie gezeichnet, wenn das auf eine Seite passt, sonst auf einem Schulraster, das passt. Erster Quadrant: ein leichteres Blatt, das Bild dorthin verkleinert, auf ganzen Zahlen.</translation>
    </message>
    <message>
        <source>One page or a first-quadrant level fits it on one page.</source>
        <translation>„Eine Seite“ oder eine Stufe im ersten Quadranten bringt es auf eine Seite.</translation>
    </message>
    <message>
        <source>Colouring: the insides to colour, after the rows</source>
        <translation>Ausmalen: die auszumalenden Flächen nach den Zeilen</translation>
    </message>
    <message>
        <source>The lines&apos; names on the pupils&apos; pages</source>
        <translation>Die Namen der Linien auf den Schülerseiten</translation>
    </message>
    <message>
        <source>Answer key in colour</source>
        <translation>Lösungsblatt in Farbe</translation>
    </message>
    <message>
        <source>Colour words on the puzzle</source>
        <translation>Farbwörter auf dem Rätsel</translation>
    </message>
    <message>
        <source>A name may give the picture away.</source>
        <translation>Ein Name kann das Bild verraten.</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is in %n part(s).</source>
        <translation>
            <numerusform>Das Gitter besteht aus %n Teil.</numerusform>
            <numerusform>Das Gitter besteht aus %n Teilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty and time</source>
        <translation>Schwierigkeit und Zeit</translation>
    </message>
</context>
</TS>
