#!/usr/bin/perl
# Writes a small .xls workbook for the tests: the cells come on standard input, one a line,
#   SHEET<TAB>ROW<TAB>COLUMN<TAB>KIND<TAB>VALUE
# SHEET counts from 0 (sheets are made in order), ROW and COLUMN from 1 as a spreadsheet shows
# them; KIND is t (text, written as text even when it reads as a number, in 16-bit characters),
# a (text in 8-bit characters, as a spreadsheet writes a text without characters past U+00FF),
# n (number), d (date given as yyyy-mm-dd, shown dd/mm/yyyy) or z (number shown with leading
# zeros to VALUE's width).
use strict;
use warnings;
use Spreadsheet::WriteExcel;

my $path = shift or die "usage: escribir_xls.pl FILE < cells\n";
my $book = Spreadsheet::WriteExcel->new($path) or die "cannot create $path: $!\n";
my $date = $book->add_format(num_format => 'dd/mm/yyyy');
my %zeros;
my @sheets;
binmode STDIN, ':encoding(UTF-8)';
while (my $line = <STDIN>) {
    chomp $line;
    next if $line eq '';
    my ($s, $r, $c, $kind, $value) = split /\t/, $line, 5;
    $value = '' unless defined $value;
    push @sheets, $book->add_worksheet() while @sheets <= $s;
    my $sheet = $sheets[$s];
    my ($row, $col) = ($r - 1, $c - 1);
    if ($kind eq 't') {
        $sheet->write_string($row, $col, $value);
    } elsif ($kind eq 'a') {
        utf8::downgrade($value);
        $sheet->write_string($row, $col, $value);
    } elsif ($kind eq 'n') {
        $sheet->write_number($row, $col, $value);
    } elsif ($kind eq 'd') {
        $sheet->write_date_time($row, $col, $value . 'T', $date);
    } elsif ($kind eq 'z') {
        my $width = length $value;
        $zeros{$width} ||= $book->add_format(num_format => '0' x $width);
        $sheet->write_number($row, $col, $value + 0, $zeros{$width});
    } else {
        die "unknown kind $kind\n";
    }
}
push @sheets, $book->add_worksheet() unless @sheets;
$book->close() or die "cannot write $path\n";
