<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActivityFrm</name>
    <message>
        <source>Activity Page for Pupils</source>
        <translation>Page d&apos;activité pour les élèves</translation>
    </message>
    <message>
        <source>Where the pupils plot the picture in a browser, each point checked as they go. The page works offline from any folder or USB stick.</source>
        <translation>Les élèves y placent l&apos;image dans un navigateur, chaque point vérifié au fur et à mesure. La page marche sans réseau, depuis n&apos;importe quel dossier ou clé USB.</translation>
    </message>
    <message>
        <source>Save Page...</source>
        <translation>Enregistrer la page...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notation :</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Click or tap the grid where the point belongs, type it in the boxes, or move the cursor with the arrow keys and press Enter.</source>
        <translation>Clique ou touche la grille là où va le point, tape-le dans les cases, ou déplace le curseur avec les flèches et appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Line %1, point %2 of %3: plot %4</source>
        <translation>Ligne %1, point %2 sur %3 : place %4</translation>
    </message>
    <message>
        <source>STOP — lift your pencil</source>
        <translation>STOP — lève ton crayon</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Line %1 is finished. Press STOP (or the S key) to lift your pencil and start the next line.</source>
        <translation>La ligne %1 est terminée. Appuie sur STOP (ou la touche S) pour lever ton crayon et commencer la ligne suivante.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>x is right</source>
        <translation>x est juste</translation>
    </message>
    <message>
        <source>x is too big</source>
        <translation>x est trop grand</translation>
    </message>
    <message>
        <source>x is too small</source>
        <translation>x est trop petit</translation>
    </message>
    <message>
        <source>y is right</source>
        <translation>y est juste</translation>
    </message>
    <message>
        <source>y is too big</source>
        <translation>y est trop grand</translation>
    </message>
    <message>
        <source>y is too small</source>
        <translation>y est trop petit</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>The ring shows the place: plot the point there.</source>
        <translation>L&apos;anneau montre l&apos;endroit : place le point là.</translation>
    </message>
    <message>
        <source>That place is outside the grid.</source>
        <translation>Cet endroit est en dehors de la grille.</translation>
    </message>
    <message>
        <source>Type a number for x and one for y.</source>
        <translation>Tape un nombre pour x et un pour y.</translation>
    </message>
    <message>
        <source>Type the point</source>
        <translation>Taper le point</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Cursor at %1</source>
        <translation>Curseur en %1</translation>
    </message>
    <message>
        <source>Grid, x from %1 to %2, y from %3 to %4. Arrow keys move the cursor, Enter plots the point, S is STOP.</source>
        <translation>Grille, x de %1 à %2, y de %3 à %4. Les flèches déplacent le curseur, Entrée place le point, S est STOP.</translation>
    </message>
    <message>
        <source>The points to plot</source>
        <translation>Les points à placer</translation>
    </message>
    <message>
        <source>Larger squares</source>
        <translation>Cases plus grandes</translation>
    </message>
    <message>
        <source>Whole grid</source>
        <translation>Grille entière</translation>
    </message>
    <message>
        <source>The picture is finished. Well done!</source>
        <translation>L&apos;image est terminée. Bravo !</translation>
    </message>
    <message>
        <source>The picture is finished. Well done, %1!</source>
        <translation>L&apos;image est terminée. Bravo, %1 !</translation>
    </message>
    <message>
        <source>Right at the first try: %1 of %2 points</source>
        <translation>Justes du premier coup : %1 points sur %2</translation>
    </message>
    <message>
        <source>Time taken: %1 min %2 s</source>
        <translation>Temps mis : %1 min %2 s</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the activity page&apos;s texts (en, de, fr).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>the picture has no points</source>
        <translation>l&apos;image n&apos;a aucun point</translation>
    </message>
    <message>
        <source>the page&apos;s template is missing from the program</source>
        <translation>le modèle de la page manque dans le programme</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Worksheet: after every N points a line on the pupils&apos; pages with the point they should have reached; 0 for none (the default).</source>
        <translation>Feuille d&apos;exercice : tous les N points, une ligne sur les pages des élèves avec le point qu&apos;ils devraient avoir atteint ; 0 pour aucune (par défaut).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Affiche la version du programme.</translation>
    </message>
    <message>
        <source>Replaces files that are there already.</source>
        <translation>Remplace les fichiers qui existent déjà.</translation>
    </message>
    <message>
        <source>The plotting instruction of each document as a text file, as Export, Send Coordinates to a Text File writes it.</source>
        <translation>Les instructions pour placer les points de chaque document en fichier texte, comme les écrit Exporter, Coordonnées vers un fichier texte.</translation>
    </message>
    <message>
        <source>The PDF worksheet of each document.</source>
        <translation>La feuille d&apos;exercice PDF de chaque document.</translation>
    </message>
    <message>
        <source>Each document&apos;s picture as PNG or SVG, chosen by OUT&apos;s ending (.png, .svg) or --format for a folder.</source>
        <translation>L&apos;image de chaque document en PNG ou SVG, selon l&apos;extension de OUT (.png, .svg) ou --format pour un dossier.</translation>
    </message>
    <message>
        <source>A coordinate document of dots traced from each picture: the last argument is OUT, the ones before it the pictures.</source>
        <translation>Un document de coordonnées avec des points décalqués de chaque image : le dernier argument est OUT, ceux d&apos;avant les images.</translation>
    </message>
    <message>
        <source>Worksheet: the heading of the pupils&apos; pages (default: Mystery picture).</source>
        <translation>Feuille d&apos;exercice : le titre des pages des élèves (par défaut : Image mystère).</translation>
    </message>
    <message>
        <source>Worksheet: a4, letter, or locale (the paper of the language settings; the default).</source>
        <translation>Feuille d&apos;exercice : a4, letter ou locale (le papier des réglages de langue ; par défaut).</translation>
    </message>
    <message>
        <source>Worksheet: fit (the grid fitted to the picture; the default) or axis (the whole axis range).</source>
        <translation>Feuille d&apos;exercice : fit (la grille ajustée à l&apos;image ; par défaut) ou axis (toute l&apos;étendue des axes).</translation>
    </message>
    <message>
        <source>Worksheet: the pages, any of worksheet,key,puzzle,puzzle-key (default: all four).</source>
        <translation>Feuille d&apos;exercice : les pages, parmi worksheet,key,puzzle,puzzle-key (par défaut : les quatre).</translation>
    </message>
    <message>
        <source>Worksheet: a tick box after every point.</source>
        <translation>Feuille d&apos;exercice : une case à cocher après chaque point.</translation>
    </message>
    <message>
        <source>Image: PNG pixels per pixel of the grid surface (default 1).</source>
        <translation>Image : pixels PNG par pixel de la grille (par défaut 1).</translation>
    </message>
    <message>
        <source>Image: the PNG&apos;s width in pixels.</source>
        <translation>Image : la largeur du PNG en pixels.</translation>
    </message>
    <message>
        <source>Image: without the grid lines and axes.</source>
        <translation>Image : sans le quadrillage ni les axes.</translation>
    </message>
    <message>
        <source>Image: without the axes&apos; numbers.</source>
        <translation>Image : sans les nombres des axes.</translation>
    </message>
    <message>
        <source>Image: without the background picture kept beside the document.</source>
        <translation>Image : sans l&apos;image d&apos;arrière-plan gardée à côté du document.</translation>
    </message>
    <message>
        <source>Image: no background colour behind the drawing.</source>
        <translation>Image : pas de couleur de fond derrière le dessin.</translation>
    </message>
    <message>
        <source>Image: png (the default) or svg, for an OUT folder.</source>
        <translation>Image : png (par défaut) ou svg, pour un dossier OUT.</translation>
    </message>
    <message>
        <source>Dots: line (Line Draw; the default), edge (Edge Draw) or copy (Exact Copy, traced along its edges), with the picture manipulator&apos;s first settings.</source>
        <translation>Points : line (Lignes ; par défaut), edge (Bords) ou copy (Copie exacte, décalquée le long de ses bords), avec les premiers réglages de l&apos;éditeur d&apos;image.</translation>
    </message>
    <message>
        <source>Dots: outline (the outlines of the shapes; the default) or centre (the centre lines of thin strokes).</source>
        <translation>Points : outline (les contours des formes ; par défaut) ou centre (les lignes médianes des traits fins).</translation>
    </message>
    <message>
        <source>Dots: the axis range as whole numbers, minimums -100 to 0, maximums 0 to 100 (default -50,50,-50,50).</source>
        <translation>Points : l&apos;étendue des axes en nombres entiers, minimums de -100 à 0, maximums de 0 à 100 (par défaut -50,50,-50,50).</translation>
    </message>
    <message>
        <source>Dots: 0 one decimal place, 1 nearest half, 2 nearest whole number (the default).</source>
        <translation>Points : 0 au dixième, 1 à 0,5 près, 2 à l&apos;unité (par défaut).</translation>
    </message>
    <message>
        <source>Dots and image: the grid surface&apos;s size in pixels (default: the main window&apos;s first, %1x%2).</source>
        <translation>Points et image : la taille de la grille en pixels (par défaut : la première de la fenêtre principale, %1x%2).</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 attend un nombre entier de %2 à %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <source>no command: give one of </source>
        <translation>aucune commande : donnez l&apos;une de </translation>
    </message>
    <message>
        <source>one command at a time: </source>
        <translation>une commande à la fois : </translation>
    </message>
    <message>
        <source> is given more than once</source>
        <translation> est donné plus d’une fois</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 va avec %2</translation>
    </message>
    <message>
        <source>--grid-size goes with --export-image or --dots</source>
        <translation>--grid-size va avec --export-image ou --dots</translation>
    </message>
    <message>
        <source>--title takes at most %1 characters</source>
        <translation>--title prend au plus %1 caractères</translation>
    </message>
    <message>
        <source>--paper is a4, letter or locale, not &apos;%1&apos;</source>
        <translation>--paper est a4, letter ou locale, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--grid is fit or axis, not &apos;%1&apos;</source>
        <translation>--grid est fit ou axis, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pages is a list of worksheet, key, puzzle and puzzle-key, not &apos;%1&apos;</source>
        <translation>--pages est une liste de worksheet, key, puzzle et puzzle-key, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--grid-size is a width and a height, such as 800x600, not &apos;%1&apos;</source>
        <translation>--grid-size est une largeur et une hauteur, comme 800x600, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>give --scale or --width, not both</source>
        <translation>donnez --scale ou --width, pas les deux</translation>
    </message>
    <message>
        <source>--scale wants a number above 0 and at most 64, not &apos;%1&apos;</source>
        <translation>--scale attend un nombre au-dessus de 0 et au plus 64, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--format is png or svg, not &apos;%1&apos;</source>
        <translation>--format est png ou svg, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--prepare is line, edge or copy, not &apos;%1&apos;</source>
        <translation>--prepare est line, edge ou copy, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--trace is outline or centre, not &apos;%1&apos;</source>
        <translation>--trace est outline ou centre, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--axis is four whole numbers XMIN,XMAX,YMIN,YMAX, not &apos;%1&apos;</source>
        <translation>--axis est quatre nombres entiers XMIN,XMAX,YMIN,YMAX, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--axis needs each maximum above its minimum</source>
        <translation>--axis demande chaque maximum au-dessus de son minimum</translation>
    </message>
    <message>
        <source>--dots wants one picture or more, then OUT</source>
        <translation>--dots attend une image ou plus, puis OUT</translation>
    </message>
    <message>
        <source>no coordinate file to export</source>
        <translation>aucun fichier de coordonnées à exporter</translation>
    </message>
    <message>
        <source>OUT is empty</source>
        <translation>OUT est vide</translation>
    </message>
    <message>
        <source>standard output (OUT &quot;-&quot;) takes one file, not %1</source>
        <translation>la sortie standard (OUT &quot;-&quot;) prend un fichier, pas %1</translation>
    </message>
    <message>
        <source>--export-image writes OUT.png or OUT.svg, or into a folder OUT/</source>
        <translation>--export-image écrit OUT.png ou OUT.svg, ou dans un dossier OUT/</translation>
    </message>
    <message>
        <source>--format %1 does not go with %2</source>
        <translation>--format %1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>an SVG drawing has the grid&apos;s size: --scale and --width are for PNG</source>
        <translation>un dessin SVG a la taille de la grille : --scale et --width sont pour le PNG</translation>
    </message>
    <message>
        <source>the name of OUT is not text in this system&apos;s encoding: %1</source>
        <translation>le nom de OUT n&apos;est pas du texte dans l&apos;encodage de ce système : %1</translation>
    </message>
    <message>
        <source>another file given is written to %1 as well; this one was not</source>
        <translation>un autre fichier donné est écrit aussi dans %1 ; celui-ci ne l&apos;a pas été</translation>
    </message>
    <message>
        <source>would be written over by its own output</source>
        <translation>serait écrasé par sa propre sortie</translation>
    </message>
    <message>
        <source>%1 is there already (--force replaces it)</source>
        <translation>%1 existe déjà (--force le remplace)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The documents, or the pictures then OUT.</source>
        <translation>Les documents, ou les images puis OUT.</translation>
    </message>
    <message>
        <source>%1 (dotwise --help lists the options)</source>
        <translation>%1 (dotwise --help liste les options)</translation>
    </message>
    <message>
        <source>cannot be read: there is no such file, or it is no file that can be read</source>
        <translation>ne peut pas être lu : ce fichier n&apos;existe pas, ou ne peut pas être lu</translation>
    </message>
    <message>
        <source>it goes on past the first %1 MiB and %2 entries that are read</source>
        <translation>il va au-delà des %1 premiers Mio et %2 entrées qui sont lus</translation>
    </message>
    <message>
        <source>holds no lines: there is nothing to write</source>
        <translation>ne contient aucune ligne : il n&apos;y a rien à écrire</translation>
    </message>
    <message>
        <source>the background picture kept beside it (%1) is damaged or is no picture that Dotwise saved</source>
        <translation>l&apos;image d&apos;arrière-plan gardée à côté (%1) est endommagée ou n&apos;a pas été enregistrée par Dotwise</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l&apos;image n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>could not be read as a picture: it is damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture</source>
        <translation>n&apos;a pas pu être lu comme image : il est endommagé, ou ce n&apos;est pas une image BMP, JPEG, GIF, PNG, WebP ou TIFF</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>la sortie standard n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The activity page of each document: one HTML file that pupils plot the picture on in a browser, each point checked.</source>
        <translation>La page d&apos;activité de chaque document : un fichier HTML où les élèves placent l&apos;image dans un navigateur, chaque point vérifié.</translation>
    </message>
    <message>
        <source>--export-text, --export-worksheet, --export-activity, --export-image or --dots</source>
        <translation>--export-text, --export-worksheet, --export-activity, --export-image ou --dots</translation>
    </message>
    <message>
        <source>--notation is en, de or fr, not &apos;%1&apos;</source>
        <translation>--notation est en, de ou fr, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Worksheet: how the pupils&apos; pages write a point: en (2.5, 1.5), de (2,5 | 1,5) or fr (2,5 ; 1,5); the default is the language&apos;s.</source>
        <translation>Feuille d&apos;exercice : comment les pages des élèves écrivent un point : en (2.5, 1.5), de (2,5 | 1,5) ou fr (2,5 ; 1,5) ; par défaut, celle de la langue.</translation>
    </message>
    <message>
        <source>Image: the lines in their colours and the filled ones coloured inside, as View, Show Line Colours draws them.</source>
        <translation>Image : les lignes dans leurs couleurs et les lignes remplies coloriées à l&apos;intérieur, comme les dessine Affichage, Afficher les couleurs des lignes.</translation>
    </message>
    <message>
        <source>is too large to be decoded: its pixels would take more than the %1 MB a picture may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG)</source>
        <translation>est trop grande pour être décodée : ses pixels prendraient plus que les %1 Mo permis pour une image (%2 mégapixels, 8 octets par pixel pour un PNG 16 bits)</translation>
    </message>
    <message>
        <source>1 entry of this coordinate file could not be read</source>
        <translation>1 entrée de ce fichier de coordonnées n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>%1 entries of this coordinate file could not be read</source>
        <translation>%1 entrées de ce fichier de coordonnées n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>it claims %1 lines past the 32767 a picture can have</source>
        <translation>il annonce %1 lignes au-delà des 32767 qu&apos;une image peut avoir</translation>
    </message>
    <message>
        <source>it claims %1 points past the 32767 a picture can have</source>
        <translation>il annonce %1 points au-delà des 32767 qu&apos;une image peut avoir</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>Worksheet: page (one page: as drawn when that fits, else on a classroom grid that does; the default), drawn, or 10, 15, 20, 25 for a first-quadrant copy in 0 to that number.</source>
        <translation>Feuille d&apos;exercice : page (une page : comme dessiné quand cela tient, sinon sur une grille de classe qui y tient ; par défaut), drawn, ou 10, 15, 20, 25 pour une copie dans le premier quadrant, de 0 à ce nombre.</translation>
    </message>
    <message>
        <source>--level is page, drawn, 10, 15, 20 or 25, not &apos;%1&apos;</source>
        <translation>--level est page, drawn, 10, 15, 20 ou 25, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Worksheet: after the rows, which lines to colour inside and how.</source>
        <translation>Fiche : après les lignes, quelles lignes colorier à l&apos;intérieur et comment.</translation>
    </message>
    <message>
        <source>Worksheet: the lines&apos; names on the pupils&apos; pages too.</source>
        <translation>Fiche : les noms des lignes aussi sur les pages des élèves.</translation>
    </message>
    <message>
        <source>Worksheet: on (the default) for the answer key&apos;s lines in their colours, off for black and white.</source>
        <translation>Fiche : on (par défaut) pour les lignes du corrigé dans leurs couleurs, off pour le noir et blanc.</translation>
    </message>
    <message>
        <source>Worksheet: the colour words on the puzzle.</source>
        <translation>Fiche : les noms des couleurs sur le jeu.</translation>
    </message>
    <message>
        <source>--key-in-colour is on or off, not &apos;%1&apos;</source>
        <translation>--key-in-colour vaut on ou off, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Dots: the number of points in all at the most, 10 to 2000 (default 100 on a classroom grid, 150 on others).</source>
        <translation>Points : le nombre total de points au plus, de 10 à 2000 (par défaut 100 sur une grille de classe, 150 sinon).</translation>
    </message>
    <message>
        <source>Dots: what is traced: subject (the subject&apos;s outline; the default), marked (the marked pixels of the picture prepared with --prepare) or edges (the edges of a photo).</source>
        <translation>Points : ce qui est décalqué : subject (le contour du sujet ; par défaut), marked (les pixels marqués de l&apos;image préparée avec --prepare) ou edges (les bords d&apos;une photo).</translation>
    </message>
    <message>
        <source>Dots: fit (the lines fitted into the axis, a unit from its edges; the default) or hand-over (where Use this Background Picture puts the picture).</source>
        <translation>Points : fit (les lignes ajustées aux axes, à une unité de leurs bords ; par défaut) ou hand-over (là où Utiliser comme image de fond pose l&apos;image).</translation>
    </message>
    <message>
        <source>Dots: the rectangle a photo&apos;s subject lies in, in the picture&apos;s pixels as shown (default: the picture less 5% on each side).</source>
        <translation>Points : le rectangle où se trouve le sujet d&apos;une photo, en pixels de l&apos;image telle qu&apos;elle s&apos;affiche (par défaut : l&apos;image moins 5 % de chaque côté).</translation>
    </message>
    <message>
        <source>--source is subject, marked or edges, not &apos;%1&apos;</source>
        <translation>--source est subject, marked ou edges, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--prepare goes with --source marked or edges</source>
        <translation>--prepare va avec --source marked ou edges</translation>
    </message>
    <message>
        <source>--rect goes with --source subject</source>
        <translation>--rect va avec --source subject</translation>
    </message>
    <message>
        <source>--rect is four whole numbers X,Y,W,H, not &apos;%1&apos;</source>
        <translation>--rect est quatre nombres entiers X,Y,W,H, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--place is fit or hand-over, not &apos;%1&apos;</source>
        <translation>--place est fit ou hand-over, pas &apos;%1&apos;</translation>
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
        <translation>Usage : dotwise [FILE.crd]             la fenêtre, avec le document ouvert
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

Les exports de Dotwise, et des points à partir d&apos;images, sans la fenêtre. Un OUT qui finit par
&quot;/&quot;, ou un dossier qui existe, est un dossier : chaque entrée y donne un fichier de son nom (DOC.crd donne OUT/DOC.pdf) ; un
OUT &quot;-&quot; est la sortie standard, pour une entrée. Plusieurs fichiers sont faits à la fois, sur tous
les cœurs du processeur ; un fichier illisible est nommé et les autres sont faits quand même. Les
fichiers qui existent déjà sont gardés, sauf avec --force. Code de sortie : 0 quand chaque fichier
a été écrit, 1 quand un ou plusieurs ne l&apos;ont pas été, 2 pour une ligne de commande incomprise.

Exemples :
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
        <translation>--scale %1 rend l&apos;image plus petite qu&apos;un pixel : cette grille demande au moins %2</translation>
    </message>
    <message numerus="yes">
        <source>%n text file(s)</source>
        <translation>
            <numerusform>%n fichier texte</numerusform>
            <numerusform>%n fichiers texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s)</source>
        <translation>
            <numerusform>%n fiche d&apos;exercices</numerusform>
            <numerusform>%n fiches d&apos;exercices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activity page(s)</source>
        <translation>
            <numerusform>%n page d&apos;activité</numerusform>
            <numerusform>%n pages d&apos;activité</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coordinate file(s)</source>
        <translation>
            <numerusform>%n fichier de coordonnées</numerusform>
            <numerusform>%n fichiers de coordonnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) need an OUT folder, a name ending in &quot;/&quot;</source>
        <translation>
            <numerusform>%n fichier demande un dossier OUT, un nom finissant par &quot;/&quot;</numerusform>
            <numerusform>%n fichiers demandent un dossier OUT, un nom finissant par &quot;/&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) failed; %2 written</source>
        <translation>
            <numerusform>%1 sur %n fichier en échec ; %2 écrit</numerusform>
            <numerusform>%1 sur %n fichiers en échec ; %2 écrits</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>Dans %2 : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n file(s)</source>
        <translation>
            <numerusform>%1/%n fichier</numerusform>
            <numerusform>%1/%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoordinateListing</name>
    <message>
        <source>%1: could not be made</source>
        <translation>%1 : n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>DotsFrm</name>
    <message>
        <source>Make Dots from Picture</source>
        <translation>Points à partir de l&apos;image</translation>
    </message>
    <message>
        <source>No outlines were found in the picture.</source>
        <translation>Aucun contour n&apos;a été trouvé dans l&apos;image.</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
No lines were added.</source>
        <translation>Cette image contient déjà 32767 points, le maximum qu&apos;une image peut contenir.
Aucune ligne n&apos;a été ajoutée.</translation>
    </message>
    <message numerus="yes">
        <source>A picture can hold 32767 points, and this one has room for %1 more.
The last %n point(s) of the new lines were left out.</source>
        <translation>
            <numerusform>Une image peut contenir 32767 points, et celle-ci a encore de la place pour %1.
Le dernier point des nouvelles lignes a été laissé de côté.</numerusform>
            <numerusform>Une image peut contenir 32767 points, et celle-ci a encore de la place pour %1.
Les %n derniers points des nouvelles lignes ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Décalquer</translation>
    </message>
    <message>
        <source>The marked pixels (Line Draw, Edge Draw)</source>
        <translation>Les pixels marqués (Lignes, Bords)</translation>
    </message>
    <message>
        <source>The edges of a photo (Exact Copy)</source>
        <translation>Les bords d&apos;une photo (Copie exacte)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>The outlines of the shapes</source>
        <translation>Les contours des formes</translation>
    </message>
    <message>
        <source>The centre lines of thin strokes</source>
        <translation>Les lignes médianes des traits fins</translation>
    </message>
    <message>
        <source>Smooth the lines before simplifying</source>
        <translation>Lisser les lignes avant de les simplifier</translation>
    </message>
    <message>
        <source>Create Lines</source>
        <translation>Créer les lignes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edge threshold: </source>
        <translation>Seuil des bords : </translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Number of points: %1</source>
        <translation>Nombre de points : %1</translation>
    </message>
    <message>
        <source>Smallest part kept: %1 pixels</source>
        <translation>Plus petite partie gardée : %1 pixels</translation>
    </message>
    <message>
        <source>Shortest segment: %1 pixels</source>
        <translation>Segment le plus court : %1 pixels</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>Smallest part kept</source>
        <translation>Plus petite partie gardée</translation>
    </message>
    <message>
        <source>Shortest segment</source>
        <translation>Segment le plus court</translation>
    </message>
    <message>
        <source>Preview of the lines on the grid</source>
        <translation>Aperçu des lignes sur la grille</translation>
    </message>
    <message>
        <source>Edge threshold</source>
        <translation>Seuil des bords</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>The picture as it was loaded is not at hand: the drawing on the grid is traced.</source>
        <translation>L&apos;image telle qu&apos;elle a été chargée n&apos;est pas disponible : le dessin sur la grille est décalqué.</translation>
    </message>
    <message>
        <source>Tracing the picture...</source>
        <translation>Décalque de l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Grille :</translation>
    </message>
    <message>
        <source>The axis as it is</source>
        <translation>Les axes tels quels</translation>
    </message>
    <message>
        <source>0 to %1, first quadrant</source>
        <translation>0 à %1, premier quadrant</translation>
    </message>
    <message>
        <source>-10 to 10, four quadrants</source>
        <translation>-10 à 10, quatre quadrants</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>The subject&apos;s outline</source>
        <translation>Le contour du sujet</translation>
    </message>
    <message>
        <source>Number of points: %1 (%2 used)</source>
        <translation>Nombre de points : %1 (%2 utilisés)</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a rectangle round a photo&apos;s subject to trace what lies in it.</source>
        <translation>Tracez un rectangle autour du sujet d&apos;une photo pour en suivre le contenu.</translation>
    </message>
</context>
<context>
    <name>EditCoordfrm</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Modifier les coordonnées</translation>
    </message>
    <message>
        <source>Current X value :</source>
        <translation>Valeur X actuelle :</translation>
    </message>
    <message>
        <source>Current Y value :</source>
        <translation>Valeur Y actuelle :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The %1 must be a number: digits, with a &quot;-&quot; in front if it is negative and a &quot;.&quot; before any decimals, for example 12.5 or -3.</source>
        <translation>La %1 doit être un nombre : des chiffres, précédés d’un « - » si elle est négative, avec un « . » avant les décimales, par exemple 12.5 ou -3.</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>valeur X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>valeur Y</translation>
    </message>
    <message>
        <source>The %1 must be a number: digits, with a &quot;-&quot; in front if it is negative and a &quot;,&quot; or a &quot;.&quot; before any decimals, for example 12,5 or -3.</source>
        <translation>La %1 doit être un nombre : des chiffres, précédés d’un « - » si elle est négative, avec une « , » ou un « . » avant les décimales, par exemple 12,5 ou -3.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation>Aucune ligne n&apos;a encore été créée : il n&apos;y a rien à enregistrer !</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>This file already exists do you wish to overwrite it?</source>
        <translation>Ce fichier existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>

but no program could be started to show the file.</source>
        <translation>

mais aucun programme n&apos;a pu être lancé pour afficher le fichier.</translation>
    </message>
</context>
<context>
    <name>FileIObas</name>
    <message>
        <source> Selec the coordinates file to open :</source>
        <translation> Choisir le fichier de coordonnées à ouvrir :</translation>
    </message>
    <message>
        <source>Coordinate file (*.crd)</source>
        <translation>Fichier de coordonnées (*.crd)</translation>
    </message>
    <message>
        <source> Save coordinates as:</source>
        <translation> Enregistrer les coordonnées sous :</translation>
    </message>
    <message>
        <source> Export to :</source>
        <translation> Exporter vers :</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source> Select a picture to open:</source>
        <translation> Choisir une image à ouvrir :</translation>
    </message>
    <message>
        <source>Picture (*.bmp;*.jpg;*.gif)</source>
        <translation>Image (*.bmp;*.jpg;*.gif)</translation>
    </message>
    <message>
        <source>All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)</source>
        <translation>Toutes les images (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>GridEditor</name>
    <message>
        <source>Add Point...</source>
        <translation>Ajouter un point...</translation>
    </message>
    <message>
        <source>Edit Point...</source>
        <translation>Modifier le point...</translation>
    </message>
    <message>
        <source>Insert Point After</source>
        <translation>Insérer un point après</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Split Line Here</source>
        <translation>Couper la ligne ici</translation>
    </message>
    <message>
        <source>Join with Next Line</source>
        <translation>Joindre à la ligne suivante</translation>
    </message>
    <message>
        <source>Point commands</source>
        <translation>Commandes du point</translation>
    </message>
    <message>
        <source>The point was not added.</source>
        <translation>Le point n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>Insert Point</source>
        <translation>Insérer un point</translation>
    </message>
    <message>
        <source>Move Point</source>
        <translation>Déplacer le point</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.</source>
        <translation>Cette image contient déjà 32767 points, le maximum qu&apos;une image peut contenir.</translation>
    </message>
    <message>
        <source>This picture already holds 32767 lines, as many as a picture can hold.</source>
        <translation>Cette image contient déjà 32767 lignes, le maximum qu&apos;une image peut contenir.</translation>
    </message>
    <message>
        <source>The line was not split.</source>
        <translation>La ligne n&apos;a pas été coupée.</translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Line Colour and Name...</source>
        <translation>Couleur et nom de la ligne...</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>ImageExportFrm</name>
    <message>
        <source>Save Picture as Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Grid lines and axes</source>
        <translation>Quadrillage et axes</translation>
    </message>
    <message>
        <source>Numbers on the axes</source>
        <translation>Nombres sur les axes</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fond transparent</translation>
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
        <source>A drawing of %1 x %2, to any size without loss</source>
        <translation>Un dessin de %1 x %2, à toute taille sans perte</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>The grid&apos;s size (%1)</source>
        <translation>Taille de la grille (%1)</translation>
    </message>
    <message>
        <source>2x (%1)</source>
        <translation>2x (%1)</translation>
    </message>
    <message>
        <source>4x (%1)</source>
        <translation>4x (%1)</translation>
    </message>
    <message>
        <source>A width in pixels</source>
        <translation>Une largeur en pixels</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Couleurs des lignes</translation>
    </message>
</context>
<context>
    <name>InstructFrm</name>
    <message>
        <source>When you first start this program it will start with a new untitled grid. You can simply click on [Start Plotting] to start drawing a picture freehand. Line (1) will appear and whenever you click on the grid a coordinate will be added to Line 1 and be joined to any previous coordinate. Click on [Stop Plotting] to end this line. Right clicking on the grid will undo the coordinates one at a time. Click [Start Plotting] again to start plotting line (2) etc.</source>
        <translation>Au premier démarrage, le programme affiche une nouvelle grille sans titre. Cliquez simplement sur [Placer les points] pour dessiner une image à main levée. La ligne (1) apparaît et chaque clic sur la grille ajoute un point à la ligne 1, relié au point précédent. Cliquez sur [Arrêter le placement] pour terminer cette ligne. Un clic droit sur la grille annule les points un par un. Cliquez de nouveau sur [Placer les points] pour placer les points de la ligne (2), et ainsi de suite.</translation>
    </message>
    <message>
        <source>Use the picture manipulator to get an outline or faded picture that will be easy to see. Once the picture is locked into place the grid will be drawm on top of the picture. When the picture is loaded into the grid it is unlocked and placed &apos;on top&apos;. You can drag the picture around to resize and position it in the desired place on the grid. Click the Lock button to lock the picture in place and send it to the back of the grid. You can then begin to plot around the picture outline. </source>
        <translation>Utilisez l&apos;éditeur d&apos;image pour obtenir un contour ou une image estompée facile à voir. Une fois l&apos;image fixée, la grille est dessinée par-dessus. Quand l&apos;image est chargée dans la grille, elle est libre et placée « au-dessus ». Vous pouvez la faire glisser pour la redimensionner et la placer où vous voulez sur la grille. Cliquez sur le bouton Fixer pour fixer l&apos;image à sa place et la mettre derrière la grille. Vous pouvez alors placer les points autour du contour de l&apos;image. </translation>
    </message>
    <message>
        <source>Resizing the program window or changing the axis values after some coordinates have been plotted will automatically resize the coordinates. The backgound picture cannot be resized accordingly and as such it is not a good idea to do either of these unless you have finished plotting all the coordinates. </source>
        <translation>Si vous redimensionnez la fenêtre ou modifiez les valeurs des axes après avoir placé des points, les points sont automatiquement replacés. L&apos;image d&apos;arrière-plan ne peut pas être adaptée de la même façon : mieux vaut donc ne faire ni l&apos;un ni l&apos;autre avant d&apos;avoir placé tous les points. </translation>
    </message>
    <message>
        <source>Clicking the [Redraw Coordinates] button redraws all the current lines and their respective coordinates according to the Tollerance Level set in the settings. By default the Tollerance is set to the nearest whole number which means that all points will be adjusted to the nearest whole number coordinate. If you are using a small axis ie -10 to 10 this will distort your coordinate picture somewhat. For this reason it is better to choose axis that have a difference of 50 to 100 ie 0 to 100 or -50 to 50. Once coordinates have been adjusted to the tollerance they cannot be changed back again.</source>
        <translation>Le bouton [Redessiner les points] redessine toutes les lignes et leurs points selon la précision choisie dans les réglages. Par défaut, la précision est le nombre entier le plus proche : tous les points sont placés sur les coordonnées entières les plus proches. Avec de petits axes, par exemple de -10 à 10, votre image sera un peu déformée. Il vaut donc mieux choisir des axes d&apos;une étendue de 50 à 100, par exemple de 0 à 100 ou de -50 à 50. Une fois arrondis, les points ne peuvent plus revenir à leur position d&apos;origine.</translation>
    </message>
    <message>
        <source>For fine tuning your coordinate picture you can select any of your lines from the drop down box and click on any of the points to highlight the point.The whole line is draw in red. Double clicking on the point in the list enables you to change it&apos;s value. You can delete a whole line or individual points however you cannot as yet add in points to a line. for this reason it is better to plot lots of points then remove the ones you don&apos;t need.</source>
        <translation>Pour peaufiner votre image, choisissez une ligne dans la liste déroulante et cliquez sur l&apos;un de ses points pour le mettre en évidence. Toute la ligne est dessinée en rouge. Un double-clic sur le point dans la liste permet de modifier sa valeur. Vous pouvez supprimer une ligne entière ou des points isolés, mais vous ne pouvez pas encore insérer de points dans une ligne. Mieux vaut donc placer beaucoup de points et supprimer ceux dont vous n&apos;avez pas besoin.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructions for use:</source>
        <translation>Mode d&apos;emploi :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Texte des instructions</translation>
    </message>
    <message>
        <source>Scroll the instructions</source>
        <translation>Faire défiler les instructions</translation>
    </message>
</context>
<context>
    <name>LineFrm</name>
    <message>
        <source>Line %1: Colour and Name</source>
        <translation>Ligne %1 : couleur et nom</translation>
    </message>
    <message>
        <source>for example Left ear</source>
        <translation>par exemple Oreille gauche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colour the inside</source>
        <translation>Colorier l&apos;intérieur</translation>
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
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Only a line that ends where it starts has an inside to colour.</source>
        <translation>Seule une ligne qui finit là où elle commence a un intérieur à colorier.</translation>
    </message>
</context>
<context>
    <name>LineStyles</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dotwise was closed without saving the picture of %1. Restore it?</source>
        <translation>Dotwise a été fermé sans enregistrer l&apos;image de %1. La restaurer ?</translation>
    </message>
    <message>
        <source>The coordinate file
%1
could not be opened: there is no such file, or it cannot be read.</source>
        <translation>Le fichier de coordonnées
%1
n&apos;a pas pu être ouvert : il n&apos;existe pas, ou il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY name none that can be reached); the exports work without one, see dotwise --help</source>
        <translation>aucun écran où montrer la fenêtre (DISPLAY et WAYLAND_DISPLAY n&apos;en nomment aucun qui réponde) ; les exports marchent sans écran, voir dotwise --help</translation>
    </message>
    <message>
        <source>%1 entries of the picture of %2 could not be read from its recovery copy and were left out. The rest of the picture has been restored.</source>
        <translation>%1 entrées de l&apos;image de %2 n&apos;ont pu être lues dans sa copie de secours et ont été omises. Le reste de l&apos;image a été restauré.</translation>
    </message>
    <message>
        <source>1 entry of the picture of %1 could not be read from its recovery copy and was left out. The rest of the picture has been restored.</source>
        <translation>1 entrée de l&apos;image de %1 n&apos;a pu être lue dans sa copie de secours et a été omise. Le reste de l&apos;image a été restauré.</translation>
    </message>
    <message>
        <source>Damaged recovery copy</source>
        <translation>Copie de secours endommagée</translation>
    </message>
    <message>
        <source>The picture of %1 could not be restored: its recovery copy is empty or damaged, and nothing of it can be read. The copy has been deleted.</source>
        <translation>L&apos;image de %1 n&apos;a pu être restaurée : sa copie de secours est vide ou endommagée, et rien n&apos;en peut être lu. La copie a été supprimée.</translation>
    </message>
    <message>
        <source>The picture of %1 has been restored by another Dotwise started meanwhile.</source>
        <translation>L&apos;image de %1 a été restaurée entre-temps par un autre Dotwise démarré.</translation>
    </message>
    <message>
        <source>The picture of %1 can be restored, and the coordinate file
%2
was to be opened. Dotwise shows one picture at a time.

Show the restored picture? Yes restores it; the coordinate file stays as it is, and File, Open... opens it later. No opens the coordinate file; the picture of %1 is offered again at the next start.</source>
        <translation>L&apos;image de %1 peut être restaurée, et le fichier de coordonnées
%2
devait être ouvert. Dotwise montre une image à la fois.

Montrer l&apos;image restaurée ? Oui la restaure ; le fichier de coordonnées reste tel quel, et Fichier, Ouvrir... l&apos;ouvre plus tard. Non ouvre le fichier de coordonnées ; l&apos;image de %1 est proposée de nouveau au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>MainFrm</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Keep Picture with Document</source>
        <translation>Garder l&apos;image avec le document</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Send Coordinates to Clipboard</source>
        <translation>Coordonnées vers le presse-papiers</translation>
    </message>
    <message>
        <source>Send Coordinates  to a Text File</source>
        <translation>Coordonnées vers un fichier texte</translation>
    </message>
    <message>
        <source>Send Coordinates to MS Word</source>
        <translation>Coordonnées vers le traitement de texte</translation>
    </message>
    <message>
        <source>Send Coordinates to a PDF Worksheet...</source>
        <translation>Coordonnées en feuille d&apos;exercice PDF...</translation>
    </message>
    <message>
        <source>Save Picture as Image...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructions for use...</source>
        <translation>Mode d&apos;emploi...</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>À propos de ce programme...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Load a picture to trace.</source>
        <translation>Charger une image à décalquer.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>Lock the picture position </source>
        <translation>Fixer la position de l&apos;image </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show/Hide the backgound picture</source>
        <translation>Afficher/masquer l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Plotting</source>
        <translation>Placement des points</translation>
    </message>
    <message>
        <source>Minimum X value</source>
        <translation>Valeur X minimale</translation>
    </message>
    <message>
        <source>Minimum Y value</source>
        <translation>Valeur Y minimale</translation>
    </message>
    <message>
        <source>Maximum X value</source>
        <translation>Valeur X maximale</translation>
    </message>
    <message>
        <source>Maximum Y value</source>
        <translation>Valeur Y maximale</translation>
    </message>
    <message>
        <source>Start Plotting</source>
        <translation>Placer les points</translation>
    </message>
    <message>
        <source>Double Click to Edit</source>
        <translation>Double-cliquer pour modifier</translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Redraw Coordinates</source>
        <translation>Redessiner les points</translation>
    </message>
    <message>
        <source>Total Coordinates: </source>
        <translation>Total des points : </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Dotwise
Version %1

Coordinate pictures: plot the points and join them.</source>
        <translation>Dotwise
Version %1

Images à coordonnées : placez les points et reliez-les.</translation>
    </message>
    <message>
        <source>Total Coordinates %1</source>
        <translation>Total des points %1</translation>
    </message>
    <message>
        <source>There are no coordinates to be copied!</source>
        <translation>Il n&apos;y a aucun point à copier !</translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Rien à copier</translation>
    </message>
    <message>
        <source>Your coordinates have been sent to the clipboard and are ready for pasting.</source>
        <translation>Vos coordonnées sont dans le presse-papiers, prêtes à être collées.</translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation>Aucun traitement de texte ne semble installé sur ce système.</translation>
    </message>
    <message>
        <source>Document creation cancelled.</source>
        <translation>Création du document annulée.</translation>
    </message>
    <message>
        <source>The coordinates could not be saved as
</source>
        <translation>Les coordonnées n&apos;ont pas pu être enregistrées sous
</translation>
    </message>
    <message>
        <source>

The picture is unchanged, and a file that was already there is kept as it was.</source>
        <translation>

L&apos;image n&apos;a pas changé, et un fichier qui existait déjà reste tel quel.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Line%1</source>
        <translation>Ligne%1</translation>
    </message>
    <message>
        <source>%1 entry of this coordinate file could not be read and was left out:
%2</source>
        <translation>%1 entrée de ce fichier de coordonnées n&apos;a pas pu être lue et a été ignorée :
%2</translation>
    </message>
    <message>
        <source>%1 entries of this coordinate file could not be read and were left out:
%2</source>
        <translation>%1 entrées de ce fichier de coordonnées n&apos;ont pas pu être lues et ont été ignorées :
%2</translation>
    </message>
    <message>
        <source>

Only the first %1 MiB and the first %2 entries of a coordinate file are read, and this file goes on past them. The rest of the picture has been opened.</source>
        <translation>

Seuls les %1 premiers Mio et les %2 premières entrées d&apos;un fichier de coordonnées sont lus, et ce fichier va au-delà. Le reste de l&apos;image a été ouvert.</translation>
    </message>
    <message>
        <source>Damaged coordinate file</source>
        <translation>Fichier de coordonnées endommagé</translation>
    </message>
    <message>
        <source>The coordinates could not be written to
</source>
        <translation>Les coordonnées n&apos;ont pas pu être écrites dans
</translation>
    </message>
    <message>
        <source>

A file that was already there is kept as it was.</source>
        <translation>

Un fichier qui existait déjà reste tel quel.</translation>
    </message>
    <message>
        <source>Export to a text file</source>
        <translation>Exporter vers un fichier texte</translation>
    </message>
    <message>
        <source>The coordinates have been written to
</source>
        <translation>Les coordonnées ont été écrites dans
</translation>
    </message>
    <message>
        <source>The new document for the word processor could not be made:
</source>
        <translation>Le nouveau document pour le traitement de texte n&apos;a pas pu être créé :
</translation>
    </message>
    <message>
        <source>Save coordinates</source>
        <translation>Enregistrer les coordonnées</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before opening another?</source>
        <translation>Voulez-vous enregistrer l&apos;image actuelle avant d&apos;en ouvrir une autre ?</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before starting a new one?</source>
        <translation>Voulez-vous enregistrer l&apos;image actuelle avant d&apos;en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before closing Dotwise?</source>
        <translation>Voulez-vous enregistrer l&apos;image actuelle avant de fermer Dotwise ?</translation>
    </message>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation>Aucune ligne n&apos;a encore été créée : il n&apos;y a rien à enregistrer !</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The background picture kept beside this coordinate file could not be read:
</source>
        <translation>L&apos;image d&apos;arrière-plan gardée à côté de ce fichier de coordonnées n&apos;a pas pu être lue :
</translation>
    </message>
    <message>
        <source>

It is damaged or is no picture that Dotwise saved. The coordinates have been opened; the picture on the grid stays as it was.</source>
        <translation>

Elle est endommagée ou n&apos;a pas été enregistrée par Dotwise. Les coordonnées ont été ouvertes ; l&apos;image sur la grille reste telle quelle.</translation>
    </message>
    <message>
        <source>The coordinates have been saved, but the background picture of the file they replaced could not be taken away:
</source>
        <translation>Les coordonnées ont été enregistrées, mais l&apos;image d&apos;arrière-plan du fichier remplacé n&apos;a pas pu être supprimée :
</translation>
    </message>
    <message>
        <source>

It will come back when the coordinates are opened.</source>
        <translation>

Elle reviendra à l&apos;ouverture des coordonnées.</translation>
    </message>
    <message>
        <source>Save Picture as Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source> Save picture as:</source>
        <translation> Enregistrer l&apos;image sous :</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be written to
</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans
</translation>
    </message>
    <message>
        <source>The picture has been written to
</source>
        <translation>L&apos;image a été écrite dans
</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l&apos;image n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The pages could not be printed:

</source>
        <translation>Les pages n&apos;ont pas pu être imprimées :

</translation>
    </message>
    <message>
        <source>The background picture could not be saved beside the coordinates as
</source>
        <translation>L&apos;image d&apos;arrière-plan n&apos;a pas pu être enregistrée à côté des coordonnées sous
</translation>
    </message>
    <message>
        <source>

The coordinates have not been saved either: the files that were already there are kept as they were.</source>
        <translation>

Les coordonnées n&apos;ont pas été enregistrées non plus : les fichiers qui existaient déjà restent tels quels.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>This picture already holds 32767 lines, as many as a picture can hold.
No new line can be started.</source>
        <translation>Cette image contient déjà 32767 lignes, le maximum qu&apos;une image peut contenir.
Aucune nouvelle ligne ne peut être commencée.</translation>
    </message>
    <message>
        <source>Stop Plotting</source>
        <translation>Arrêter le placement</translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
The point was not added.</source>
        <translation>Cette image contient déjà 32767 points, le maximum qu&apos;une image peut contenir.
Le point n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>You are about to delete the whole of Line %1
Are you sure you wish to continue?</source>
        <translation>Vous allez supprimer toute la ligne %1
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source> Export worksheet to :</source>
        <translation> Exporter la feuille d&apos;exercice vers :</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be written to
</source>
        <translation>La feuille d&apos;exercice n&apos;a pas pu être écrite dans
</translation>
    </message>
    <message>
        <source>Export a worksheet</source>
        <translation>Exporter une feuille d&apos;exercice</translation>
    </message>
    <message>
        <source>The worksheet has been written to
</source>
        <translation>La feuille d&apos;exercice a été écrite dans
</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Make Dots from Picture...</source>
        <translation>Points à partir de l&apos;image...</translation>
    </message>
    <message>
        <source>Make Dots from Picture</source>
        <translation>Points à partir de l&apos;image</translation>
    </message>
    <message>
        <source>Dotwise</source>
        <translation>Dotwise</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Barre du haut</translation>
    </message>
    <message>
        <source>Left panel</source>
        <translation>Panneau de gauche</translation>
    </message>
    <message>
        <source>The grid&apos;s range. Click the caption to fold the frame away.</source>
        <translation>L’étendue de la grille. Cliquez sur le titre pour replier le cadre.</translation>
    </message>
    <message>
        <source>Start and stop plotting, the lines and their points. Click the caption to fold the frame away.</source>
        <translation>Commencer et arrêter le placement des points, les lignes et leurs points. Cliquez sur le titre pour replier le cadre.</translation>
    </message>
    <message>
        <source>A whole number from -100 to 0</source>
        <translation>Un nombre entier de -100 à 0</translation>
    </message>
    <message>
        <source>A whole number from 0 to 100</source>
        <translation>Un nombre entier de 0 à 100</translation>
    </message>
    <message>
        <source>Opens the settings: the tolerance points are snapped to, and the default axis.</source>
        <translation>Ouvre les réglages : la précision à laquelle les points sont arrondis, et les axes par défaut.</translation>
    </message>
    <message>
        <source>Moves every point onto its snapped value and draws the picture again.</source>
        <translation>Place chaque point sur sa valeur arrondie et redessine l&apos;image.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>The picture&apos;s lines: pick one to list its points.</source>
        <translation>Les lignes de l&apos;image : choisissez-en une pour lister ses points.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>The points of the chosen line: pick one to see it on the grid, double-click it to edit it.</source>
        <translation>Les points de la ligne choisie : choisissez-en un pour le voir sur la grille, double-cliquez pour le modifier.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The picture to trace: drag it to move it, click it once for handles to resize it.</source>
        <translation>L&apos;image à décalquer : faites-la glisser pour la déplacer, cliquez une fois pour des poignées de redimensionnement.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Line %1 of %2, %3</source>
        <translation>Ligne %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Point %1 of %2 of Line %3: %4</source>
        <translation>Point %1 sur %2 de la ligne %3 : %4</translation>
    </message>
    <message>
        <source>Grid from %1 to %2</source>
        <translation>Grille de %1 à %2</translation>
    </message>
    <message>
        <source>Grid x from %1 to %2, y from %3 to %4</source>
        <translation>Grille x de %1 à %2, y de %3 à %4</translation>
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
        <translation>Images récentes</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Snap Points as You Plot</source>
        <translation>Aligner les points en les plaçant</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valeur sous le pointeur</translation>
    </message>
    <message>
        <source>The coordinates a click on the grid would plot</source>
        <translation>Les coordonnées qu&apos;un clic sur la grille placerait</translation>
    </message>
    <message>
        <source>The coordinate file
%1
is no longer there. It has been taken off the list of recent pictures.</source>
        <translation>Le fichier de coordonnées
%1
n&apos;existe plus. Il a été retiré de la liste des images récentes.</translation>
    </message>
    <message>
        <source>The coordinate file
%1
could not be opened: there is no such file, or it cannot be read.</source>
        <translation>Le fichier de coordonnées
%1
n&apos;a pas pu être ouvert : il n&apos;existe pas, ou il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The user guide was not installed with this copy of Dotwise.</source>
        <translation>Le guide de l&apos;utilisateur n&apos;a pas été installé avec cette copie de Dotwise.</translation>
    </message>
    <message>
        <source>The user guide could not be opened in a web browser:
%1</source>
        <translation>Le guide de l&apos;utilisateur n&apos;a pas pu être ouvert dans un navigateur web :
%1</translation>
    </message>
    <message>
        <source>Show Line Colours</source>
        <translation>Afficher les couleurs des lignes</translation>
    </message>
    <message>
        <source>PDF Worksheet...</source>
        <translation>Feuille d&apos;exercices PDF...</translation>
    </message>
    <message>
        <source>Not all of this coordinate file could be opened:
%1</source>
        <translation>Ce fichier de coordonnées n&apos;a pas pu être ouvert en entier :
%1</translation>
    </message>
    <message>
        <source>

The line after line 32767 was left out: a picture has at most 32767 lines.</source>
        <translation>

La ligne après la ligne 32767 a été omise : une image a au plus 32767 lignes.</translation>
    </message>
    <message>
        <source>

The %1 lines after line 32767 were left out: a picture has at most 32767 lines.</source>
        <translation>

Les %1 lignes après la ligne 32767 ont été omises : une image a au plus 32767 lignes.</translation>
    </message>
    <message>
        <source>

The point after the 32767th was left out: a picture has at most 32767 points.</source>
        <translation>

Le point après le 32767e a été omis : une image a au plus 32767 points.</translation>
    </message>
    <message>
        <source>

The %1 points after the 32767th were left out: a picture has at most 32767 points.</source>
        <translation>

Les %1 points après le 32767e ont été omis : une image a au plus 32767 points.</translation>
    </message>
    <message>
        <source>

The file is damaged. The rest of the picture has been opened.</source>
        <translation>

Le fichier est endommagé. Le reste de l&apos;image a été ouvert.</translation>
    </message>
    <message>
        <source>Activity Page for Pupils...</source>
        <translation>Page d&apos;activité pour les élèves...</translation>
    </message>
    <message>
        <source> Save activity page as :</source>
        <translation> Enregistrer la page d&apos;activité sous :</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Page HTML (*.html)</translation>
    </message>
    <message>
        <source>The activity page could not be written to
</source>
        <translation>La page d&apos;activité n&apos;a pas pu être écrite dans
</translation>
    </message>
    <message>
        <source>Export an activity page</source>
        <translation>Exporter une page d&apos;activité</translation>
    </message>
    <message>
        <source>The activity page has been written to
</source>
        <translation>La page d&apos;activité a été écrite dans
</translation>
    </message>
    <message>
        <source>

The rest of the picture has been opened.</source>
        <translation>

Le reste de l&apos;image a été ouvert.</translation>
    </message>
    <message>
        <source>Fit Picture to Grid</source>
        <translation>Ajuster l&apos;image à la grille</translation>
    </message>
    <message>
        <source>The new lines are made for the grid from %1 to %2, and the axis changes to it.
The lines the picture has keep their values, which may lie off that grid. Go on?</source>
        <translation>Les nouvelles lignes sont faites pour la grille de %1 à %2, et les axes passent à celle-ci.
Les lignes de l&apos;image gardent leurs valeurs, qui peuvent sortir de cette grille. Continuer ?</translation>
    </message>
    <message>
        <source>The coordinate file
%1
is no longer a file: a folder or something else has its name. It has been taken off the list of recent pictures.</source>
        <translation>Le fichier de coordonnées
%1
n&apos;est plus un fichier : un dossier ou autre chose porte son nom. Il a été retiré de la liste des images récentes.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>The LibreOffice installed here cannot show windows, so it cannot show the new document.

The coordinates have been written to
%1
Open that file with a word processor, or install LibreOffice Writer with its windows.</source>
        <translation>Le LibreOffice installé ici ne peut pas afficher de fenêtres : il ne peut donc pas montrer le nouveau document.

Les coordonnées ont été écrites dans
%1
Ouvrez ce fichier avec un traitement de texte, ou installez LibreOffice Writer avec ses fenêtres.</translation>
    </message>
    <message>
        <source>No LibreOffice window has appeared in 30 seconds: LibreOffice may not be able to show the new document.

The coordinates have been written to
%1
Open that file with a word processor.</source>
        <translation>Aucune fenêtre de LibreOffice n&apos;est apparue en 30 secondes : LibreOffice ne peut peut-être pas montrer le nouveau document.

Les coordonnées ont été écrites dans
%1
Ouvrez ce fichier avec un traitement de texte.</translation>
    </message>
</context>
<context>
    <name>PicEdgeFrm</name>
    <message>
        <source>Picture Manipulator </source>
        <translation>Éditeur d&apos;image </translation>
    </message>
    <message>
        <source>Original Picture</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Utiliser :</translation>
    </message>
    <message>
        <source>Red Values</source>
        <translation>Valeurs rouges</translation>
    </message>
    <message>
        <source>Green Values</source>
        <translation>Valeurs vertes</translation>
    </message>
    <message>
        <source>Blue Values</source>
        <translation>Valeurs bleues</translation>
    </message>
    <message>
        <source>Invert Image</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Tolerance Level:</source>
        <translation>Tolérance :</translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Edge Draw  </source>
        <translation>Bords  </translation>
    </message>
    <message>
        <source>Exact Copy</source>
        <translation>Copie exacte</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncé</translation>
    </message>
    <message>
        <source>Reset Image</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use this Background Picture</source>
        <translation>Utiliser cette image de fond</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>The picture could not be read. The file may be damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture.</source>
        <translation>L&apos;image n&apos;a pas pu être lue. Le fichier est peut-être endommagé, ou ce n&apos;est pas une image BMP, JPEG, GIF, PNG, WebP ou TIFF.</translation>
    </message>
    <message>
        <source>The picture file could not be read again, so the picture stays as it is now.</source>
        <translation>Le fichier image n&apos;a pas pu être relu : l&apos;image reste donc telle qu&apos;elle est.</translation>
    </message>
    <message>
        <source>Original picture view</source>
        <translation>Vue de l&apos;image originale</translation>
    </message>
    <message>
        <source>The picture as it was loaded, lighter or darker.</source>
        <translation>L&apos;image telle qu&apos;elle a été chargée, plus claire ou plus foncée.</translation>
    </message>
    <message>
        <source>Move the original picture sideways</source>
        <translation>Déplacer l&apos;image originale de côté</translation>
    </message>
    <message>
        <source>Move the original picture up or down</source>
        <translation>Déplacer l&apos;image originale vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Background picture view</source>
        <translation>Vue de l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The picture to trace, as Use this Background Picture puts it on the grid.</source>
        <translation>L&apos;image à décalquer, telle que « Utiliser cette image de fond » la pose sur la grille.</translation>
    </message>
    <message>
        <source>Move the background picture sideways</source>
        <translation>Déplacer l&apos;image d&apos;arrière-plan de côté</translation>
    </message>
    <message>
        <source>Move the background picture up or down</source>
        <translation>Déplacer l&apos;image d&apos;arrière-plan vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Tolerance level</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>How dark a colour value counts as a line for Line Draw.</source>
        <translation>À partir de quelle valeur sombre une couleur compte comme une ligne pour « Lignes ».</translation>
    </message>
    <message>
        <source>The picture is too large to be decoded: its pixels would take more than the %1 MB a picture may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG).</source>
        <translation>L&apos;image est trop grande pour être décodée : ses pixels prendraient plus que les %1 Mo permis pour une image (%2 mégapixels, 8 octets par pixel pour un PNG 16 bits).</translation>
    </message>
</context>
<context>
    <name>PictureSteps</name>
    <message>
        <source>Plot Point</source>
        <translation>Placer un point</translation>
    </message>
    <message>
        <source>Take Back Point</source>
        <translation>Retirer le point</translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation>Modifier le point</translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation>Modifier les axes</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Couper la ligne</translation>
    </message>
    <message>
        <source>Join Lines</source>
        <translation>Joindre les lignes</translation>
    </message>
    <message>
        <source>Line Colour and Name</source>
        <translation>Couleur et nom de la ligne</translation>
    </message>
</context>
<context>
    <name>PrintOptionsFrm</name>
    <message>
        <source>Print:</source>
        <translation>Imprimer :</translation>
    </message>
    <message>
        <source>The picture as drawn</source>
        <translation>L&apos;image telle qu&apos;elle est dessinée</translation>
    </message>
    <message>
        <source>The grid, its numbers and the lines as the window shows them, fitted to the page</source>
        <translation>La grille, ses nombres et les lignes comme la fenêtre les montre, ajustés à la page</translation>
    </message>
    <message>
        <source>The worksheet pages</source>
        <translation>Les pages de la feuille d&apos;exercice</translation>
    </message>
    <message>
        <source>The pupils&apos; pages with the points to plot, and the answer key</source>
        <translation>Les pages des élèves avec les points à placer, et le corrigé</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Ce qui est imprimé</translation>
    </message>
</context>
<context>
    <name>PrintOut</name>
    <message>
        <source>there is no picture to print</source>
        <translation>il n&apos;y a pas d&apos;image à imprimer</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the printer could not finish the page</source>
        <translation>l&apos;imprimante n&apos;a pas pu terminer la page</translation>
    </message>
    <message>
        <source>the PDF file could not be written whole; the disk may be full</source>
        <translation>le fichier PDF n&apos;a pas pu être écrit en entier ; le disque est peut-être plein</translation>
    </message>
</context>
<context>
    <name>PrintPreviewFrm</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
</context>
<context>
    <name>REGbas</name>
    <message>
        <source>ERROR 1</source>
        <translation>ERREUR 1</translation>
    </message>
</context>
<context>
    <name>RecoverFrm</name>
    <message>
        <source> (damaged: only part of it can be read)</source>
        <translation> (endommagée : on n&apos;en peut lire qu&apos;une partie)</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>Tout &amp;supprimer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Décider &amp;plus tard</translation>
    </message>
    <message>
        <source>Dotwise shows one picture at a time: the newest of those ticked opens now, and the others ticked are offered again at the next start.</source>
        <translation>Dotwise montre une image à la fois : la plus récente de celles cochées s&apos;ouvre maintenant, les autres cochées sont proposées de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Dotwise was closed without saving these pictures. Tick the ones to restore: the others are deleted.</source>
        <translation>Dotwise a été fermé sans enregistrer ces images. Cochez celles à restaurer : les autres sont supprimées.</translation>
    </message>
    <message>
        <source>Keeps every picture for the next start</source>
        <translation>Garde toutes les images pour le prochain démarrage</translation>
    </message>
    <message>
        <source>Pictures left</source>
        <translation>Images laissées</translation>
    </message>
    <message>
        <source>Restore Pictures</source>
        <translation>Restaurer des images</translation>
    </message>
    <message>
        <source>The picture of %1: %2 in %3</source>
        <translation>L&apos;image de %1 : %2 en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery file&apos;s lock could not be made in %1</source>
        <translation>Le verrou du fichier de récupération n’a pas pu être créé dans %1</translation>
    </message>
</context>
<context>
    <name>SettingsFrm</name>
    <message>
        <source>Redraw coordinates to one decimal place</source>
        <translation>Arrondir les points au dixième</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest half number</source>
        <translation>Arrondir les points à 0,5 près</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest whole number</source>
        <translation>Arrondir les points à l&apos;unité</translation>
    </message>
    <message>
        <source>When the coordinates are plotted they are placed at the exact position that the user clicks on. When the lines are redrawn however each point is repositioned to the nearest value dependant on the Point Telerance Level. The default is to position to the nearest whole number. Please select below what point tolerance you would like to use.</source>
        <translation>Lors du placement, chaque point est placé exactement là où vous cliquez. Lorsque les lignes sont redessinées, chaque point est en revanche replacé sur la valeur la plus proche selon la précision choisie. Par défaut, c&apos;est l&apos;entier le plus proche. Choisissez ci-dessous la précision souhaitée.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Point Tolerance Level:</source>
        <translation>Précision des points :</translation>
    </message>
    <message>
        <source>Set current axis as the default</source>
        <translation>Axes actuels par défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Uses the chosen tolerance and closes the window.</source>
        <translation>Applique la précision choisie et ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>You should now be at %1.</source>
        <translation>Tu devrais maintenant être au point %1.</translation>
    </message>
    <message>
        <source>You should now be at %1 (%2).</source>
        <translation>Tu devrais maintenant être au point %1 (%2).</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>%1: dot-to-dot</source>
        <translation>%1 : relier les points</translation>
    </message>
    <message>
        <source>Answer key: dot-to-dot</source>
        <translation>Corrigé : relier les points</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – page %2 sur %3</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Corrigé : %1</translation>
    </message>
    <message>
        <source>Grid part %1 of %2: x from %3 to %4, y from %5 to %6</source>
        <translation>Partie %1 sur %2 de la grille : x de %3 à %4, y de %5 à %6</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>%1: the lines to plot</source>
        <translation>%1 : les points à placer</translation>
    </message>
    <message>
        <source>Join the dots in number order: 1, 2, 3 …</source>
        <translation>Relie les points dans l&apos;ordre des numéros : 1, 2, 3 …</translation>
    </message>
    <message>
        <source>a new line starts here: lift your pencil and start again</source>
        <translation>une nouvelle ligne commence ici : lève ton crayon et recommence</translation>
    </message>
    <message>
        <source>its line ends back here</source>
        <translation>sa ligne se termine ici</translation>
    </message>
    <message>
        <source>STOP — lift your pencil</source>
        <translation>STOP — lève ton crayon</translation>
    </message>
    <message>
        <source>Plot each point and join it to the next one as you go.</source>
        <translation>Place chaque point et relie-le au suivant au fur et à mesure.</translation>
    </message>
    <message>
        <source>When you reach STOP, lift your pencil and start the next line at its first point.</source>
        <translation>Quand tu arrives à STOP, lève ton crayon et commence la ligne suivante à son premier point.</translation>
    </message>
    <message>
        <source>Tick each box when you have plotted its point.</source>
        <translation>Coche chaque case quand tu as placé son point.</translation>
    </message>
    <message>
        <source>Join the grid parts first: lay each shaded strip over the same strip of the next part.</source>
        <translation>Assemble d’abord les parties de la grille : pose chaque bande grisée sur la même bande de la partie suivante.</translation>
    </message>
    <message>
        <source>Mystery picture</source>
        <translation>Image mystère</translation>
    </message>
    <message>
        <source>the picture has no lines</source>
        <translation>l&apos;image n&apos;a pas de lignes</translation>
    </message>
    <message>
        <source>no page is chosen</source>
        <translation>aucune page n&apos;est choisie</translation>
    </message>
    <message>
        <source>there are no pages</source>
        <translation>il n&apos;y a pas de pages</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>les pages n&apos;ont pas pu être commencées</translation>
    </message>
    <message>
        <source>a page could not be added</source>
        <translation>une page n&apos;a pas pu être ajoutée</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the notation of points on the pupils&apos; pages in this language: en, de or fr</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1: one dot for each of these numbers; go through it each time</source>
        <translation>%1 : un seul point pour chacun de ces nombres ; passez-y à chaque fois</translation>
    </message>
    <message>
        <source>Fitted to %1 to %2 so that it fits one page; choose As drawn for the full grid</source>
        <translation>Ramené de %1 à %2 pour tenir sur une page ; choisissez « Comme dessiné » pour la grille entière</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Colour the inside of %1: %2</source>
        <translation>Colorie l&apos;intérieur de la %1 : %2</translation>
    </message>
    <message>
        <source>%1: colour the inside %2</source>
        <translation>%1 : colorier l&apos;intérieur en %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Colour the inside of the shape %1 to %2: %3</source>
        <translation>Colorie l&apos;intérieur de la forme de %1 à %2 : %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>points in lines</comment>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>first quadrant</source>
        <translation>premier quadrant</translation>
    </message>
    <message>
        <source>all four quadrants</source>
        <translation>les quatre quadrants</translation>
    </message>
    <message numerus="yes">
        <source>%n quadrant(s)</source>
        <translation>
            <numerusform>%n quadrant</numerusform>
            <numerusform>%n quadrants</numerusform>
        </translation>
    </message>
    <message>
        <source>no decimals</source>
        <translation>aucun nombre décimal</translation>
    </message>
    <message>
        <source>%1% with decimals</source>
        <translation>%1 % avec des décimales</translation>
    </message>
    <message>
        <source>smallest gap %1 mm</source>
        <translation>plus petit écart %1 mm</translation>
    </message>
    <message>
        <source>%1: about %2</source>
        <translation>%1 : environ %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetFrm</name>
    <message numerus="yes">
        <source>every %n point(s)</source>
        <translation>
            <numerusform>à chaque point</numerusform>
            <numerusform>tous les %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>A line on the pupils&apos; pages after every this many points, with the point they should have reached, so that a wrong point is caught early.</source>
        <translation>Une ligne sur les pages des élèves tous les tant de points, avec le point qu&apos;ils devraient avoir atteint, pour qu&apos;un point faux soit repéré tôt.</translation>
    </message>
    <message>
        <source>&amp;Checkpoints:</source>
        <translation>Points de &amp;contrôle :</translation>
    </message>
    <message>
        <source>PDF Worksheet</source>
        <translation>Feuille d&apos;exercice PDF</translation>
    </message>
    <message>
        <source>The heading of the pupils&apos; pages. The picture&apos;s own name is printed on the answer keys only.</source>
        <translation>Le titre des pages des élèves. Le nom de l&apos;image n&apos;est imprimé que sur les corrigés.</translation>
    </message>
    <message>
        <source>From the locale (%1)</source>
        <translation>Selon la région (%1)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Fit to the picture</source>
        <translation>Ajustée à l&apos;image</translation>
    </message>
    <message>
        <source>The whole axis range</source>
        <translation>Toute l&apos;étendue des axes</translation>
    </message>
    <message>
        <source>As drawn</source>
        <translation>Comme dessiné</translation>
    </message>
    <message>
        <source>First quadrant, 0 to %1</source>
        <translation>Premier quadrant, de 0 à %1</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille d&apos;exercice</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Dot-to-dot puzzle</source>
        <translation>Jeu de points à relier</translation>
    </message>
    <message>
        <source>Puzzle answer key</source>
        <translation>Corrigé du jeu</translation>
    </message>
    <message>
        <source>Tick boxes after the points</source>
        <translation>Cases à cocher après les points</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Enregistrer le PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation>&amp;Grille :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The first page as the choices make it.</source>
        <translation>La première page telle que les choix la font.</translation>
    </message>
    <message>
        <source>The language&apos;s: %1</source>
        <translation>Celle de la langue : %1</translation>
    </message>
    <message>
        <source>English: %1</source>
        <translation>Anglaise : %1</translation>
    </message>
    <message>
        <source>German: %1</source>
        <translation>Allemande : %1</translation>
    </message>
    <message>
        <source>French: %1</source>
        <translation>Française : %1</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notation :</translation>
    </message>
    <message>
        <source>How the pupils&apos; pages write a point: the decimal sign and what stands between the numbers.</source>
        <translation>Comment les pages des élèves écrivent un point : le séparateur décimal et ce qui se trouve entre les nombres.</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Une page</translation>
    </message>
    <message>
        <source>One page: as drawn when that fits one page, else on a classroom grid that does. The first quadrant: an easier sheet, the picture scaled there on whole numbers.</source>
        <translation>Une page : tel que dessiné quand cela tient sur une page, sinon sur une grille de classe qui y tient. Premier quadrant : une fiche plus facile, l&apos;image ramenée à l&apos;échelle, sur des nombres entiers.</translation>
    </message>
    <message>
        <source>One page or a first-quadrant level fits it on one page.</source>
        <translation>« Une page » ou un niveau du premier quadrant le fait tenir sur une page.</translation>
    </message>
    <message>
        <source>Colouring: the insides to colour, after the rows</source>
        <translation>Coloriage : les intérieurs à colorier, après les lignes</translation>
    </message>
    <message>
        <source>The lines&apos; names on the pupils&apos; pages</source>
        <translation>Les noms des lignes sur les pages des élèves</translation>
    </message>
    <message>
        <source>Answer key in colour</source>
        <translation>Corrigé en couleur</translation>
    </message>
    <message>
        <source>Colour words on the puzzle</source>
        <translation>Noms des couleurs sur le jeu</translation>
    </message>
    <message>
        <source>A name may give the picture away.</source>
        <translation>Un nom peut révéler le dessin.</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The grid is in %n part(s).</source>
        <translation>
            <numerusform>La grille est en %n partie.</numerusform>
            <numerusform>La grille est en %n parties.</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty and time</source>
        <translation>Difficulté et durée</translation>
    </message>
</context>
</TS>
