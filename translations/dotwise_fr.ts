<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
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
    <message>
        <source>A picture can hold 32767 points, and this one has room for %1 more.
The last %2 points of the new lines were left out.</source>
        <translation>Une image peut contenir 32767 points, et celle-ci a encore de la place pour %1.
Les %2 derniers points des nouvelles lignes ont été laissés de côté.</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>The marked pixels (Line Draw, Edge Draw)</source>
        <translation>Les pixels marqués (Lignes, Contours)</translation>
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
        <translation>Seuil des contours : </translation>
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
        <source>%1 points in %2 lines</source>
        <translation>%1 points en %2 lignes</translation>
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
</context>
<context>
    <name>InstructFrm</name>
    <message>
        <source>When you first start this program it will start with a new untitled grid. You can simply click on [Start Plotting] to start drawing a picture freehand. Line (1) will appear and whenever you click on the grid a coordinate will be added to Line 1 and be joined to any previous coordinate. Click on [Stop Plotting] to end this line. Right clicking on the grid will undo the coordinates one at a time. Click [Start Plotting] again to start plotting line (2) etc.</source>
        <translation>Au premier démarrage, le programme affiche une nouvelle grille sans titre. Cliquez simplement sur [Commencer le tracé] pour dessiner une image à main levée. La ligne (1) apparaît et chaque clic sur la grille ajoute un point à la ligne 1, relié au point précédent. Cliquez sur [Arrêter le tracé] pour terminer cette ligne. Un clic droit sur la grille annule les points un par un. Cliquez de nouveau sur [Commencer le tracé] pour tracer la ligne (2), et ainsi de suite.</translation>
    </message>
    <message>
        <source>Use the picture manipulator to get an outline or faded picture that will be easy to see. Once the picture is locked into place the grid will be drawm on top of the picture. When the picture is loaded into the grid it is unlocked and placed &apos;on top&apos;. You can drag the picture around to resize and position it in the desired place on the grid. Click the Lock button to lock the picture in place and send it to the back of the grid. You can then begin to plot around the picture outline. </source>
        <translation>Utilisez l&apos;éditeur d&apos;image pour obtenir un contour ou une image estompée facile à voir. Une fois l&apos;image fixée, la grille est dessinée par-dessus. Quand l&apos;image est chargée dans la grille, elle est libre et placée « au-dessus ». Vous pouvez la faire glisser pour la redimensionner et la placer où vous voulez sur la grille. Cliquez sur le bouton Fixer pour fixer l&apos;image à sa place et la mettre derrière la grille. Vous pouvez alors tracer les points autour du contour de l&apos;image. </translation>
    </message>
    <message>
        <source>Resizing the program window or changing the axis values after some coordinates have been plotted will automatically resize the coordinates. The backgound picture cannot be resized accordingly and as such it is not a good idea to do either of these unless you have finished plotting all the coordinates. </source>
        <translation>Si vous redimensionnez la fenêtre ou modifiez les valeurs des axes après avoir tracé des points, les points sont automatiquement replacés. L&apos;image d&apos;arrière-plan ne peut pas être adaptée de la même façon : mieux vaut donc ne faire ni l&apos;un ni l&apos;autre avant d&apos;avoir tracé tous les points. </translation>
    </message>
    <message>
        <source>Clicking the [Redraw Coordinates] button redraws all the current lines and their respective coordinates according to the Tollerance Level set in the settings. By default the Tollerance is set to the nearest whole number which means that all points will be adjusted to the nearest whole number coordinate. If you are using a small axis ie -10 to 10 this will distort your coordinate picture somewhat. For this reason it is better to choose axis that have a difference of 50 to 100 ie 0 to 100 or -50 to 50. Once coordinates have been adjusted to the tollerance they cannot be changed back again.</source>
        <translation>Le bouton [Redessiner les points] redessine toutes les lignes et leurs points selon la précision choisie dans les réglages. Par défaut, la précision est le nombre entier le plus proche : tous les points sont placés sur les coordonnées entières les plus proches. Avec de petits axes, par exemple de -10 à 10, votre image sera un peu déformée. Il vaut donc mieux choisir des axes d&apos;une étendue de 50 à 100, par exemple de 0 à 100 ou de -50 à 50. Une fois arrondis, les points ne peuvent plus revenir à leur position d&apos;origine.</translation>
    </message>
    <message>
        <source>For fine tuning your coordinate picture you can select any of your lines from the drop down box and click on any of the points to highlight the point.The whole line is draw in red. Double clicking on the point in the list enables you to change it&apos;s value. You can delete a whole line or individual points however you cannot as yet add in points to a line. for this reason it is better to plot lots of points then remove the ones you don&apos;t need.</source>
        <translation>Pour peaufiner votre image, choisissez une ligne dans la liste déroulante et cliquez sur l&apos;un de ses points pour le mettre en évidence. Toute la ligne est dessinée en rouge. Un double-clic sur le point dans la liste permet de modifier sa valeur. Vous pouvez supprimer une ligne entière ou des points isolés, mais vous ne pouvez pas encore insérer de points dans une ligne. Mieux vaut donc tracer beaucoup de points et supprimer ceux dont vous n&apos;avez pas besoin.</translation>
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
        <translation>Tracé</translation>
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
        <translation>Commencer le tracé</translation>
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
        <source>

The file is damaged, or holds more than the 32767 lines and points a picture can have. The rest of the picture has been opened.</source>
        <translation>

Le fichier est endommagé, ou contient plus que les 32767 lignes et points qu&apos;une image peut avoir. Le reste de l&apos;image a été ouvert.</translation>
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
        <translation>Arrêter le tracé</translation>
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
        <translation>Inverser l&apos;image</translation>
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
        <translation>Contours  </translation>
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
</context>
<context>
    <name>REGbas</name>
    <message>
        <source>ERROR 1</source>
        <translation>ERREUR 1</translation>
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
        <translation>Arrondir les points à une décimale</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest half number</source>
        <translation>Arrondir les points au demi le plus proche</translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest whole number</source>
        <translation>Arrondir les points à l&apos;entier le plus proche</translation>
    </message>
    <message>
        <source>When the coordinates are plotted they are placed at the exact position that the user clicks on. When the lines are redrawn however each point is repositioned to the nearest value dependant on the Point Telerance Level. The default is to position to the nearest whole number. Please select below what point tolerance you would like to use.</source>
        <translation>Lors du tracé, chaque point est placé exactement là où vous cliquez. Lorsque les lignes sont redessinées, chaque point est en revanche replacé sur la valeur la plus proche selon la précision choisie. Par défaut, c&apos;est l&apos;entier le plus proche. Choisissez ci-dessous la précision souhaitée.</translation>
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
</context>
<context>
    <name>Worksheet</name>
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
        <translation>%1 : les lignes à tracer</translation>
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
</context>
<context>
    <name>WorksheetFrm</name>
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
        <source>An easier sheet: the picture scaled into the first quadrant, on whole numbers.</source>
        <translation>Une feuille plus facile : l’image ramenée dans le premier quadrant, sur des nombres entiers.</translation>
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
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>The grid is in %1 parts.</source>
        <translation>La grille est en %1 parties.</translation>
    </message>
    <message>
        <source>A first-quadrant level fits it on one page.</source>
        <translation>Un niveau dans le premier quadrant tient sur une page.</translation>
    </message>
</context>
</TS>
