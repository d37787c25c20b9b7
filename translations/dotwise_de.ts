<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DotsFrm</name>
    <message>
        <source>Make Dots from Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No outlines were found in the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
No lines were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture can hold 32767 points, and this one has room for %1 more.
The last %2 points of the new lines were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marked pixels (Line Draw, Edge Draw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edges of a photo (Exact Copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outlines of the shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The centre lines of thin strokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth the lines before simplifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge threshold: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest part kept: %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest segment: %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points in %2 lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCoordfrm</name>
    <message>
        <source>Edit Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current X value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Y value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 must be a number: digits, with a &quot;-&quot; in front if it is negative and a &quot;.&quot; before any decimals, for example 12.5 or -3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists do you wish to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

but no program could be started to show the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIObas</name>
    <message>
        <source> Selec the coordinates file to open :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate file (*.crd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save coordinates as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export to :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select a picture to open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture (*.bmp;*.jpg;*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExportFrm</name>
    <message>
        <source>Save Picture as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid lines and axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers on the axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent background</source>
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
        <source>A drawing of %1 x %2, to any size without loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid&apos;s size (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructFrm</name>
    <message>
        <source>When you first start this program it will start with a new untitled grid. You can simply click on [Start Plotting] to start drawing a picture freehand. Line (1) will appear and whenever you click on the grid a coordinate will be added to Line 1 and be joined to any previous coordinate. Click on [Stop Plotting] to end this line. Right clicking on the grid will undo the coordinates one at a time. Click [Start Plotting] again to start plotting line (2) etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the picture manipulator to get an outline or faded picture that will be easy to see. Once the picture is locked into place the grid will be drawm on top of the picture. When the picture is loaded into the grid it is unlocked and placed &apos;on top&apos;. You can drag the picture around to resize and position it in the desired place on the grid. Click the Lock button to lock the picture in place and send it to the back of the grid. You can then begin to plot around the picture outline. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing the program window or changing the axis values after some coordinates have been plotted will automatically resize the coordinates. The backgound picture cannot be resized accordingly and as such it is not a good idea to do either of these unless you have finished plotting all the coordinates. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking the [Redraw Coordinates] button redraws all the current lines and their respective coordinates according to the Tollerance Level set in the settings. By default the Tollerance is set to the nearest whole number which means that all points will be adjusted to the nearest whole number coordinate. If you are using a small axis ie -10 to 10 this will distort your coordinate picture somewhat. For this reason it is better to choose axis that have a difference of 50 to 100 ie 0 to 100 or -50 to 50. Once coordinates have been adjusted to the tollerance they cannot be changed back again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For fine tuning your coordinate picture you can select any of your lines from the drop down box and click on any of the points to highlight the point.The whole line is draw in red. Double clicking on the point in the list enables you to change it&apos;s value. You can delete a whole line or individual points however you cannot as yet add in points to a line. for this reason it is better to plot lots of points then remove the ones you don&apos;t need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions for use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dotwise was closed without saving the picture of %1. Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinate file
%1
could not be opened: there is no such file, or it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrm</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Picture with Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Coordinates to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Coordinates  to a Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Coordinates to MS Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Coordinates to a PDF Worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture as Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions for use...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a picture to trace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the picture position </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide the backgound picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Plotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click to Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coordinates: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotwise
Version %1

Coordinate pictures: plot the points and join them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Coordinates %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no coordinates to be copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your coordinates have been sent to the clipboard and are ready for pasting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS Word does not appear to be installed on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document creation cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinates could not be saved as
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The picture is unchanged, and a file that was already there is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entry of this coordinate file could not be read and was left out:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries of this coordinate file could not be read and were left out:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Only the first %1 MiB and the first %2 entries of a coordinate file are read, and this file goes on past them. The rest of the picture has been opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file is damaged, or holds more than the 32767 lines and points a picture can have. The rest of the picture has been opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged coordinate file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinates could not be written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

A file that was already there is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinates have been written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new document for the word processor could not be made:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before opening another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before starting a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save the current coordinate picture before closing Dotwise?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no lines created to be saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background picture kept beside this coordinate file could not be read:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

It is damaged or is no picture that Dotwise saved. The coordinates have been opened; the picture on the grid stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinates have been saved, but the background picture of the file they replaced could not be taken away:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

It will come back when the coordinates are opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save picture as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has been written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be printed:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background picture could not be saved beside the coordinates as
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The coordinates have not been saved either: the files that were already there are kept as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture already holds 32767 lines, as many as a picture can hold.
No new line can be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Plotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture already holds 32767 points, as many as a picture can hold.
The point was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to delete the whole of Line %1
Are you sure you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export worksheet to :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet has been written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Dots from Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Dots from Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicEdgeFrm</name>
    <message>
        <source>Picture Manipulator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Draw  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this Background Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read. The file may be damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be read again, so the picture stays as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSteps</name>
    <message>
        <source>Plot Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Back Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOptionsFrm</name>
    <message>
        <source>Print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture as drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid, its numbers and the lines as the window shows them, fitted to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pupils&apos; pages with the points to plot, and the answer key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOut</name>
    <message>
        <source>there is no picture to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not finish the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>REGbas</name>
    <message>
        <source>ERROR 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The recovery file&apos;s lock could not be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFrm</name>
    <message>
        <source>Redraw coordinates to one decimal place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest half number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw coordinates to the nearest whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the coordinates are plotted they are placed at the exact position that the user clicks on. When the lines are redrawn however each point is repositioned to the nearest value dependant on the Point Telerance Level. The default is to position to the nearest whole number. Please select below what point tolerance you would like to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Tolerance Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current axis as the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: dot-to-dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key: dot-to-dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid part %1 of %2: x from %3 to %4, y from %5 to %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the lines to plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the dots in number order: 1, 2, 3 …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new line starts here: lift your pencil and start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line ends back here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP — lift your pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each point and join it to the next one as you go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you reach STOP, lift your pencil and start the next line at its first point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick each box when you have plotted its point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the grid parts first: lay each shaded strip over the same strip of the next part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystery picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture has no lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no page is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetFrm</name>
    <message>
        <source>PDF Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heading of the pupils&apos; pages. The picture&apos;s own name is printed on the answer keys only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the locale (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole axis range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First quadrant, 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An easier sheet: the picture scaled into the first quadrant, on whole numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot-to-dot puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick boxes after the points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid is in %1 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A first-quadrant level fits it on one page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
