// Entry point; the windows arrive with the forms layer.
int main()
{
    return 0;
}
