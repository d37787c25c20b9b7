<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%n text file(s)</source>
        <translation>
            <numerusform>%n text file</numerusform>
            <numerusform>%n text files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s)</source>
        <translation>
            <numerusform>%n worksheet</numerusform>
            <numerusform>%n worksheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n activity page(s)</source>
        <translation>
            <numerusform>%n activity page</numerusform>
            <numerusform>%n activity pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coordinate file(s)</source>
        <translation>
            <numerusform>%n coordinate file</numerusform>
            <numerusform>%n coordinate files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) need an OUT folder, a name ending in &quot;/&quot;</source>
        <translation>
            <numerusform>%n file needs an OUT folder, a name ending in &quot;/&quot;</numerusform>
            <numerusform>%n files need an OUT folder, a name ending in &quot;/&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) failed; %2 written</source>
        <translation>
            <numerusform>%1 of %n file failed; %2 written</numerusform>
            <numerusform>%1 of %n files failed; %2 written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1/%n file(s)</source>
        <translation>
            <numerusform>%1/%n file</numerusform>
            <numerusform>%1/%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DotsFrm</name>
    <message numerus="yes">
        <source>A picture can hold 32767 points, and this one has room for %1 more.
The last %n point(s) of the new lines were left out.</source>
        <translation>
            <numerusform>A picture can hold 32767 points, and this one has room for %1 more.
The last point of the new lines was left out.</numerusform>
            <numerusform>A picture can hold 32767 points, and this one has room for %1 more.
The last %n points of the new lines were left out.</numerusform>
        </translation>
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
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainFrm</name>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecoverFrm</name>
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
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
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
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quadrant(s)</source>
        <translation>
            <numerusform>%n quadrant</numerusform>
            <numerusform>%n quadrants</numerusform>
        </translation>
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
            <numerusform>every point</numerusform>
            <numerusform>every %n points</numerusform>
        </translation>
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
            <numerusform>The grid is in %n part.</numerusform>
            <numerusform>The grid is in %n parts.</numerusform>
        </translation>
    </message>
</context>
</TS>
